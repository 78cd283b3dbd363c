// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the keyboard cursor and the cards it carries are drawn over the game as it stands.

#include "core/layout/cursor.h"
#include "core/pixels/canvas.h"
#include "core/rules/model.h"

namespace tarvine::inline core {

// What the place shows: its outline and every card drawn there, or the visible part of a reserve
// card; right and bottom exclusive.
Rect PlaceBounds(const Game& game, int clientWidth, Place place);

// The cursor's frame: a ring kCursorRing pixels wide just outside the place's bounds, in a
// colour that stands out from the green table, the white faces, the black edges and the backs.
inline constexpr int kCursorRing = 2;
inline constexpr Rgb kCursorColour{255, 0, 255};
Rect CursorFrame(const Game& game, int clientWidth, Place place);

// Where the carried image stands while the cursor carries it: over the place, down and right of
// its top card's corner, which stays in sight.
ClientPoint CarriedImageCorner(const Game& game, int clientWidth, Place place);

}  // namespace tarvine::inline core
