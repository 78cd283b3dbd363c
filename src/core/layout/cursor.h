// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard cursor: the places it stands on and how the arrow keys move it between them (where
// it and the cards it carries are drawn is drawing/cursor_frame.h). The places are the grid slots
// that hold piles and, in the reserve column, each reserve card.

#include <cstdint>

namespace tarvine::inline core {

struct Place {
  std::int16_t Column = 2;
  std::int16_t Row = 2;
  bool operator==(const Place&) const = default;
};

// Where the cursor starts: the first stack.
inline constexpr Place kFirstStack{2, 2};

enum class CursorMove { Left, Right, Up, Down, Home, End };

// Whether the cursor can stand there with the reserve holding this many cards.
bool IsCursorPlace(Place place, int reserveCount);

// The place a move leads to; the same place when the move would leave the table. Across columns
// the cursor lands on the place at the height of the one it leaves, or the nearest one there.
Place MoveCursor(Place from, CursorMove move, int reserveCount);

// The place kept once the reserve has changed: past its end, its last card; with the reserve
// empty, the grid beside it.
Place SettleCursor(Place place, int reserveCount);

// The client point a click on the place would be made at: the pointer mapping gives the place
// back for it while nothing is carried.
struct ClientPoint {
  int X = 0;
  int Y = 0;
};
ClientPoint PlacePoint(int clientWidth, Place place);

}  // namespace tarvine::inline core
