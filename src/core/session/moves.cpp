// SPDX-License-Identifier: GPL-3.0-or-later
// Picking up and dropping, whether a mouse button or a key does it, through the rules, and what
// each did told in words for assistive tools.

#include <utility>

#include "core/layout/places.h"
#include "core/rules/table_words.h"
#include "core/session/session.h"

namespace tarvine::inline core {

void Session::Announce(std::string words) {
  announcement_ = std::move(words);
  ++announcementSerial_;
}

void Session::PickAt(std::int16_t column, std::int16_t row, int x, int y) {
  const bool faceDown = IsGridPile(column, row) && game.Pile(column, row).IsStack &&
                        !game.Pile(column, row).Empty && !game.Pile(column, row).FaceUp;
  PickCard(game, *this, column, row, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  if (game.Window.TempPicVisible) {
    Announce(PickedUpWords(game));
  } else if (faceDown) {
    const TPile& stack = game.Pile(column, row);
    Announce(TurnedUpWords(game.Card(stack.StackCards[stack.StackIndex])));
  } else if (IsCursorPlace({column, row}, game.ReserveCount)) {
    Announce(std::string(kNothingToPickUp));
  }
}

void Session::DropAt(std::int16_t column, std::int16_t row) {
  const std::int32_t completed = game.CompletedSuits;
  const bool onAnother =
      IsGridPile(column, row) && (column != game.SourceCol || row != game.SourceRow);
  const bool won = PlaceCard(game, *this, column, row);
  // An accepted drop clears the move's count; a refused one leaves it.
  const bool accepted = game.MoveCount == 0;
  if (accepted) moveUndone_ = false;
  const DropOutcome outcome = accepted    ? DropOutcome::Put
                              : onAnother ? DropOutcome::Refused
                                          : DropOutcome::PutBack;
  std::string words = DropWords(game, outcome, column, row);
  if (game.CompletedSuits > completed) {
    words += ". " + SuitCompletedWords(game.Card(game.MoveTop), game.CompletedSuits);
  }
  if (won) words += ". " + GameWonWords(game.ElapsedTime);
  Announce(std::move(words));
  if (won) EndGameThen(true, [this] { DealAnew(); });
}

}  // namespace tarvine::inline core
