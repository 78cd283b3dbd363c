// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/cursor_frame.h"

#include <algorithm>

#include "core/layout/geometry.h"
#include "core/layout/places.h"

namespace tarvine::inline core {

Rect PlaceBounds(const Game& game, int clientWidth, Place place) {
  if (place.Column == ReserveColumn) {
    const int left = geometry::ReserveLeft(clientWidth);
    const int top = geometry::ReserveCardTop(place.Row);
    const int shown = place.Row < game.ReserveCount ? 18 : kFaceHeight;
    return {left, top, left + kFaceWidth, top + shown};
  }
  // The outline is as wide as a stack with its card turned up beside the backs; the backs below
  // a stack's card lie up to three pixels lower, and a run fans out right and down.
  const int left = geometry::PileLeft(clientWidth, place.Column);
  const int top = geometry::PileTop(place.Row);
  Rect bounds{left, top, left + 69, top + kFaceHeight};
  const TPile& pile = game.Pile(place.Column, place.Row);
  if (pile.Empty) return bounds;
  if (pile.IsStack) {
    if (pile.StackIndex < 6) bounds.bottom += 3 - pile.StackIndex / 2;
    return bounds;
  }
  const int run = game.Card(pile.TopCard).Rank - game.Card(pile.BottomCard).Rank + 1;
  if (run > 1) {
    bounds.right = std::max(bounds.right, left + geometry::FanLeft + run / 2 + kFaceWidth);
    bounds.bottom += run / 2;
  }
  return bounds;
}

Rect CursorFrame(const Game& game, int clientWidth, Place place) {
  const Rect b = PlaceBounds(game, clientWidth, place);
  return {b.left - kCursorRing, b.top - kCursorRing, b.right + kCursorRing, b.bottom + kCursorRing};
}

ClientPoint CarriedImageCorner(const Game& game, int clientWidth, Place place) {
  const Rect b = PlaceBounds(game, clientWidth, place);
  return {b.right - kFaceWidth + 22, b.top + 26};
}

}  // namespace tarvine::inline core
