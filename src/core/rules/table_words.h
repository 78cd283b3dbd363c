// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table told in words, for those who cannot see it: a card, a run, every place of the grid,
// the reserve and what is carried. The words of the places and of the moves join them here.

#include <string>
#include <string_view>

#include "core/rules/model.h"

namespace tarvine::inline core {

// "Queen of Hearts".
std::string CardWords(const TCard& card);

// One card, or "Four of Hearts up to Nine of Hearts".
std::string RunWords(const Game& game, CardRef bottom, CardRef top);

// Each row's four places, the reserve, the completed suits and the run being carried.
std::string TableDescription(const Game& game);

// The run being carried; empty while nothing is.
std::string CarriedWords(const Game& game);

// A run as a player says it, one card or "Five to Seven of Spades".
std::string RunName(const Game& game, CardRef bottom, CardRef top);

// A place of the grid (column 1 to 4, row 1 to 4) or a reserve card (column 5, row its number)
// by kind and position: "Stack, column 2 row 3", "Reserve card 3 of 16".
std::string PlaceTitle(const Game& game, int col, int row);

// The place and what it holds: "Stack, column 2 row 3: 4 cards face down, Queen of Hearts face
// up", "Build pile, column 1 row 2: Five to Seven of Spades", "Court pile, column 4 row 1:
// empty", "Reserve card 3 of 16: Seven of Hearts". A stack's card being carried is "carried".
std::string PlaceName(const Game& game, int col, int row);

// What a pick-up did: the run taken up, the stack card turned up, or nothing where the place is
// empty.
std::string PickedUpWords(const Game& game);
std::string TurnedUpWords(const TCard& card);
inline constexpr std::string_view kNothingToPickUp = "Nothing to pick up";

// What a drop of the carried run did: put on a place that took it, refused by a place that did
// not, or put back where it came from by a drop on its own place or on none.
enum class DropOutcome { Put, Refused, PutBack };
std::string DropWords(const Game& game, DropOutcome outcome, int col, int row);

// A run from Ace to King cleared its pile: "Spades completed, 3 of 4 suits".
std::string SuitCompletedWords(const TCard& card, int completed);

// Undo takes the last move back, and the next Undo brings it back again.
inline constexpr std::string_view kMoveUndone = "Last move undone";
inline constexpr std::string_view kMoveBroughtBack = "Last move brought back";

inline constexpr std::string_view kNewGameDealt = "New game dealt";

// The pause covers the table, by the player's hand or by autopause while the window is away.
inline constexpr std::string_view kGamePaused = "Paused";
inline constexpr std::string_view kGameResumed = "Resumed";
inline constexpr std::string_view kPausedAway = "Paused while the window is away";
// The table under the cover, as the screen shows it: no card.
inline constexpr std::string_view kTableCovered = "Covered while the game is paused";

// "Game won in 95 seconds".
std::string GameWonWords(int seconds);

}  // namespace tarvine::inline core
