// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/pointer.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

// Feeds a table of pointer positions to GetPileCoordinates and checks the column and row it leaves
// in its two in-out arguments. One loop runs the table: it loads the starting pair, makes the call
// and compares both results. The starting pair matters because some positions assign only one
// coordinate, or neither, and the old value then shows through. Many cases sit on neighbouring
// pixels, so an edge that moves by one fails a case that names it.
struct Case {
  const char* what;
  int x;
  int y;
  // The left edges move with the width: x 7 is still left of column 1 at 401, while x 2 is already
  // inside it at 370.
  int clientWidth;
  // Sets how far down the reserve reaches: with 3 cards y 114 is card 3 and y 115 is below it,
  // while with 16 the last band runs to y 348.
  std::int16_t reserveCount;
  bool carrying;
  // A 3 or a 99 comes back untouched at x 0, but 100 comes back as column 2, row 1, so 100 is
  // treated specially and 99 is not.
  std::int16_t columnIn;
  std::int16_t rowIn;
  std::int16_t column;
  std::int16_t row;
};

// Columns at the initial width have left edges 8, 88, 168, 248 and the reserve's 336; rows have
// top edges 5, 90, 175, 260.
const Case kCases[] = {
    {"left of column 1", 7, 50, 401, 16, false, 0, 0, 0, 1},
    {"x 0 assigns no column", 0, 50, 401, 16, false, 3, 0, 3, 1},
    {"column 1", 8, 50, 401, 16, false, 0, 0, 1, 1},
    {"gap right of column 1", 87, 50, 401, 16, false, 0, 0, 1, 1},
    {"column 2", 88, 50, 401, 16, false, 0, 0, 2, 1},
    {"column 3", 168, 50, 401, 16, false, 0, 0, 3, 1},
    {"column 4", 248, 50, 401, 16, false, 0, 0, 4, 1},
    {"last of column 4", 336, 50, 401, 16, false, 0, 0, 4, 1},
    {"column 1 at width 370", 2, 50, 370, 16, false, 0, 0, 1, 1},
    {"column 4 at width 370", 224, 50, 370, 16, false, 0, 0, 4, 1},
    {"last of column 4 at width 370", 305, 50, 370, 16, false, 0, 0, 4, 1},

    {"y 2 assigns no row", 100, 2, 401, 16, false, 0, 7, 2, 7},
    {"above the first card is row 1", 100, 3, 401, 16, false, 0, 0, 2, 1},
    {"gap below row 1", 100, 89, 401, 16, false, 0, 0, 2, 1},
    {"row 2", 100, 90, 401, 16, false, 0, 0, 2, 2},
    {"gap below row 2", 100, 174, 401, 16, false, 0, 0, 2, 2},
    {"row 3", 100, 175, 401, 16, false, 0, 0, 2, 3},
    {"row 4", 100, 260, 401, 16, false, 0, 0, 2, 4},
    {"last of row 4", 100, 344, 401, 16, false, 0, 0, 2, 4},
    {"below row 4 assigns no row", 100, 345, 401, 16, false, 0, 0, 2, 0},
    {"carrying does not matter on the grid", 260, 200, 401, 16, true, 0, 0, 4, 3},

    {"reserve zone starts right of its left edge", 337, 19, 401, 16, false, 0, 0, 5, 1},
    {"reserve card 2", 337, 20, 401, 16, false, 0, 0, 5, 2},
    {"reserve card 16", 380, 290, 401, 16, false, 0, 0, 5, 16},
    {"last row of card 16's band", 400, 348, 401, 16, false, 0, 0, 5, 16},
    {"below the last reserve card", 337, 349, 401, 16, false, 0, 0, 2, 1},
    {"above the first reserve card", 337, 0, 401, 16, false, 0, 0, 5, 1},
    {"reserve of 3: band of card 3", 350, 114, 401, 3, false, 0, 0, 5, 3},
    {"reserve of 3: below it", 350, 115, 401, 3, false, 0, 0, 2, 1},
    {"reserve at width 370", 306, 40, 370, 16, false, 0, 0, 5, 3},
    {"carrying over the reserve", 350, 40, 401, 16, true, 0, 0, 2, 1},
    {"empty reserve", 350, 60, 401, 0, false, 0, 0, 5, 0},
    {"empty reserve below y 60", 350, 61, 401, 0, false, 0, 0, 2, 0},
    {"empty reserve while carrying", 350, 10, 401, 0, true, 0, 0, 2, 0},

    {"unassigned column of 100", 0, 50, 401, 16, false, 100, 0, 2, 1},
    {"unassigned row of 100", 100, 2, 401, 16, false, 0, 100, 2, 1},
    {"99 stays", 0, 2, 401, 16, false, 99, 99, 99, 99},
};

TEST(GetPileCoordinates, MapsClientPositionsToPiles) {
  for (const Case& c : kCases) {
    // Fresh copies for each case, since the call writes through both and a result must not leak
    // into the next case.
    std::int16_t column = c.columnIn, row = c.rowIn;
    GetPileCoordinates(c.x, c.y, c.clientWidth, c.reserveCount, c.carrying, column, row);
    EXPECT_EQ(column, c.column) << c.what;
    EXPECT_EQ(row, c.row) << c.what;
  }
}

}  // namespace
}  // namespace tarvine
