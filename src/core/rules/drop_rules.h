// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which pile takes the cards being carried: the placing rules' judgement on its own. Kept inline
// because a trial of moves asks it for every drop it tries, most of which are refused.

#include <cstdint>

#include "core/layout/places.h"
#include "core/rules/model.h"

namespace tarvine::inline core {

// Does a run starting with `bottom` continue a run whose highest card is `top`?
inline bool Continues(const TCard& top, const TCard& bottom) {
  return top.Suit == bottom.Suit && bottom.Rank - 1 == top.Rank;
}

// Whether the rules of pile (col, row) take the carried run. A court pile takes a run from Jack
// up, starting it or continuing its suit; a lower build pile any run, starting it or continuing
// its suit; a used-up stack a single court card.
inline bool PileTakesRun(const Game& game, int col, int row) {
  if (!IsGridPile(col, row)) return false;
  const TPile& t = game.Pile(col, row);
  const TCard& bottom = game.Card(game.MoveBottom);
  if (IsBuildColumn(col)) {
    if (row == 1 && bottom.Rank <= 10) return false;
    return t.Empty || Continues(game.Card(t.TopCard), bottom);
  }
  const TCard& top = game.Card(game.MoveTop);
  return t.Empty && bottom.Rank == top.Rank && bottom.Rank > 10;
}

// A drop back onto the pile the carried cards came from, which is never accepted.
inline bool IsDropOnSource(const Game& game, int col, int row) {
  return col == game.SourceCol && row == game.SourceRow;
}

// Whether PlaceCard at (column, row) would lay the cards now carried there: the pile's rules take
// them and it is not the pile they were picked from. Judged without changing the game, so that a
// trial of every drop need not copy the game for the many the rules refuse.
inline bool DropAccepted(const Game& game, std::int16_t column, std::int16_t row) {
  return PileTakesRun(game, column, row) && !IsDropOnSource(game, column, row);
}

}  // namespace tarvine::inline core
