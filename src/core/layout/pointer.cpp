// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/pointer.h"

#include "core/layout/geometry.h"

namespace tarvine::inline core {

void GetPileCoordinates(int x, int y, int clientWidth, std::int16_t reserveCount, bool carrying,
                        std::int16_t& column, std::int16_t& row) {
  for (std::int16_t i = 1; i <= 4; ++i) {
    if (x > 0 && geometry::PileLeft(clientWidth, i) <= x) column = i;
  }

  if (x > geometry::ReserveLeft(clientWidth)) {
    column = 5;
    row = 1;
    for (std::int16_t i = 1; i <= reserveCount; ++i) {
      if (geometry::ReserveCardTop(i) <= y) row = i;
    }
    if (y > geometry::ReserveCardTop(reserveCount) + 76 || carrying) {
      column = 2;
      row = 1;
    }
    if (reserveCount == 0) row = 0;
  } else {
    // A row's band runs from its card's top edge to the next card's, the first from y 3.
    for (std::int16_t i = 1; i <= 4; ++i) {
      if (y > 2 && y < 345 && (i == 1 || geometry::PileTop(i) <= y)) row = i;
    }
  }

  if (column > 99) column = 2;
  if (row > 99) row = 1;
}

}  // namespace tarvine::inline core
