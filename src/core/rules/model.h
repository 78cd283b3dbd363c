// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of one game of Tarvine and its rules: the deal, picking up, placing, undo.
// Plain data; what the rules ask of the window goes through WindowEffects or lands in
// WindowState, which the window shows on its components.

#include <cstdint>
#include <string>

#include "core/arrays/array1.h"
#include "core/layout/geometry.h"
#include "core/rules/random.h"

namespace tarvine::inline core {

struct TCard {
  std::uint8_t Suit = 1;  // 1 Spades, 2 Hearts, 3 Clubs, 4 Diamonds
  std::uint8_t Rank = 1;  // 1 Ace, 2 to 10, 11 Jack, 12 Queen, 13 King

  // The value a face is asked for with: Suit in the low byte, Rank in the high byte.
  std::uint16_t Code() const { return static_cast<std::uint16_t>(Suit + 256 * Rank); }
  int Number() const { return (Suit - 1) * 13 + Rank; }
  bool operator==(const TCard&) const = default;
};

// A card reference: the number (1 to 52) of a CardTable record. Numbers rather than pointers
// keep a Game copyable, which the solver and the tests rely on.
using CardRef = std::uint8_t;

constexpr CardRef CardNumber(int suit, int rank) {
  return static_cast<CardRef>((suit - 1) * 13 + rank);
}

struct TPile {
  CardRef TopCard = 1;
  CardRef BottomCard = 1;
  bool IsStack = false;
  bool FaceUp = false;
  bool Empty = true;
  bool Outlined = false;
  Array1<CardRef, 6> StackCards{{1, 1, 1, 1, 1, 1}};
  std::int8_t StackIndex = 0;

  bool operator==(const TPile&) const = default;
};

// Component properties that the rules read and write, under the window's names, which the
// window shows after each call into the rules.
struct WindowState {
  // TempPic, the image of the carried cards; cards are carried exactly while it is visible.
  std::int16_t TempPicLeft = 232;
  std::int16_t TempPicTop = 0;
  std::int16_t TempPicWidth = 55;
  std::int16_t TempPicHeight = 80;
  bool TempPicVisible = false;

  bool Undo1Enabled = false;
  bool Undo1Visible = false;
  bool DealButtonEnabled = true;
  bool DragCardsEnabled = true;

  // Timer1: an Interval of 0 means stopped; Tag is the interval the clock is started with.
  std::int32_t Timer1Interval = 0;
  std::int32_t Timer1Tag = 1000;

  // The seconds the clock display, Panel1's caption, shows; ClockCaption makes its text where
  // it is shown, which keeps a Game, copied for every trial move, free of strings.
  std::int32_t Panel1Time = 0;

  // Geometry the pick-up reads to keep the carried image on the table.
  std::int16_t ClientWidth = geometry::InitialClientWidth;
  std::int16_t ClientHeight = geometry::InitialClientHeight;
  std::int16_t Panel1Height = geometry::StatusLineHeight;

  // The table ends where the status line begins.
  int TableBottom() const { return ClientHeight - Panel1Height; }

  bool operator==(const WindowState&) const = default;
};

// What the rules ask the window to do, beyond the plain properties above.
class WindowEffects {
 public:
  virtual ~WindowEffects() = default;
  // Redraws grid pile (col, row); col 5 or more redraws the whole reserve column.
  virtual void UpdatePile(std::int16_t col, std::int16_t row) = 0;
  // Redraws every grid slot and the reserve.
  virtual void ArenaUpdate() = 0;
  // Shows portrait k (1 to 7) of the pool as the Queen of Hearts for this game.
  virtual void PortraitSwap(int k) = 0;
  // Makes TempPic's picture the carried image of the run from bottom to top; the model has
  // already set TempPicWidth (55 for one card, 69 for a run) and TempPicHeight (80).
  virtual void ComposeCarriedImage(const TCard& bottom, const TCard& top) = 0;
};

struct Game {
  Array1<TCard, 52> CardTable;
  Array1<CardRef, 52> Deck;  // entries 1 to ReserveCount are the reserve
  std::int16_t ReserveCount = 0;
  Array1<Array1<TPile, 4>, 4> Arena;  // Arena[column][row]

  // The move state.
  std::int16_t SourceCol = 0;
  std::int16_t SourceRow = 0;
  CardRef MoveBottom = 1;
  CardRef MoveTop = 1;
  std::int32_t MoveCount = 0;
  TPile SourceCopy;
  TPile TargetCopy;

  // The undo record.
  std::int16_t UndoSourceCol = 0;
  std::int16_t UndoSourceRow = 0;
  std::int16_t UndoTargetCol = 0;
  std::int16_t UndoTargetRow = 0;
  TPile UndoSource;
  TPile UndoTarget;
  Array1<CardRef, 52> ReserveBackup;
  std::int16_t ReserveBackupCount = 0;

  std::int32_t CompletedSuits = 0;
  bool CheatMode = false;
  std::int32_t ElapsedTime = 0;

  Random Rng;
  WindowState Window;

  const TCard& Card(CardRef ref) const { return CardTable[ref]; }
  TPile& Pile(int col, int row) { return Arena[col][row]; }
  const TPile& Pile(int col, int row) const { return Arena[col][row]; }

  bool operator==(const Game&) const = default;
};

// The status line's clock text: "Time: " and the seconds, then one blank.
std::string ClockCaption(std::int32_t seconds);

// Keeps the carried image one pixel inside the table area above the status line, as the
// pick-up from the reserve and the image's own mover do.
void KeepTempPicOnTable(WindowState& window);

void CreateDeck(Game& game);
void NewArena(Game& game);
void Deal(Game& game, WindowEffects& window);
void PickCard(Game& game, WindowEffects& window, std::int16_t column, std::int16_t row,
              std::int16_t x, std::int16_t y);
// True when the drop completed the fourth suit outside cheat mode: the game is won, and the
// caller ends it (EndGame) and deals the next (Deal), which ends the drop. The drop's last steps,
// the clock's clamp at 0 and the Deal button and Drag Cards enabled, would change nothing after
// that deal, which does all three.
[[nodiscard]] bool PlaceCard(Game& game, WindowEffects& window, std::int16_t column,
                             std::int16_t row);
// The undo exchange; does nothing while cards are carried or while Undo1 is disabled.
void Undo1Click(Game& game, WindowEffects& window);

}  // namespace tarvine::inline core
