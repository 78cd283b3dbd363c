// SPDX-License-Identifier: GPL-3.0-or-later
// table_places [--json] [CLIENT_WIDTH]: where the table's places lie in a client area of that
// width (by default the one the window starts with), in client pixels, as bash assignments for
// the end-to-end tests to evaluate, or with --json as one JSON object of the same values for the
// browser tests (clientWidth, clientHeight, tableBottom, minClientWidth, minClientHeight,
// faceWidth, faceHeight, buttonLeft, and piles {"COL,ROW": {corner [x, y], point [x, y]}}):
//   CLIENT_WIDTH, CLIENT_HEIGHT, TABLE_BOTTOM    the client area as the window starts with it,
//                                                 and the top of its status line
//   MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT           the least client area the window keeps to
//   FACE_WIDTH, FACE_HEIGHT                       the size of a card
//   BUTTON_LEFT                                   the left edge of the Deal and Pause buttons
//   PILE_CORNER[COL,ROW]="X Y"                    the top-left corner of a pile's card, for every
//                                                 grid pile and every reserve card (column 5)
//   PILE_POINT[COL,ROW]="X Y"                     a point on that card, inside the part of it that
//                                                 stays visible, which the pointer mapping gives
//                                                 to that pile
// Fails when the pointer mapping gives a point to another pile.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/layout/geometry.h"
#include "core/layout/places.h"
#include "core/layout/pointer.h"

namespace {

using namespace tarvine;

struct Place {
  int col;
  int row;
  int left;
  int top;
  int x;
  int y;
};

std::string Entry(const Place& p, int x, int y) {
  return "[" + std::to_string(p.col) + "," + std::to_string(p.row) + "]=\"" + std::to_string(x) +
         " " + std::to_string(y) + "\" ";
}

// Whether the pointer mapping, carrying cards or not, names the place's pile at its point. The
// reserve takes no drop, so only a pick names it.
bool Named(const Place& p, int clientWidth) {
  for (const bool carrying : {false, true}) {
    if (carrying && p.col == ReserveColumn) continue;
    std::int16_t col = 0;
    std::int16_t row = 0;
    GetPileCoordinates(p.x, p.y, clientWidth, ReserveLimit, carrying, col, row);
    if (col != p.col || row != p.row) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int minWidth = geometry::MinOuterWidth - geometry::FrameWidth;
  const int minHeight = geometry::MinOuterHeight - geometry::FrameHeight;
  const bool json = argc > 1 && std::string(argv[1]) == "--json";
  const int first = json ? 2 : 1;
  const int width = argc > first ? std::atoi(argv[first]) : geometry::InitialClientWidth;
  if (argc > first + 1 || width < minWidth) {
    std::fputs("usage: table_places [--json] [CLIENT_WIDTH of at least the minimum]\n", stderr);
    return 2;
  }

  std::string corners;
  std::string points;
  std::string piles;
  bool named = true;
  const auto add = [&](const Place& p) {
    corners += Entry(p, p.left, p.top);
    points += Entry(p, p.x, p.y);
    piles += (piles.empty() ? "\"" : ", \"") + std::to_string(p.col) + "," + std::to_string(p.row) +
             "\": {\"corner\": [" + std::to_string(p.left) + ", " + std::to_string(p.top) +
             "], \"point\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}";
    if (!Named(p, width)) {
      std::fprintf(stderr, "table_places: (%d, %d) does not name pile (%d, %d)\n", p.x, p.y, p.col,
                   p.row);
      named = false;
    }
  };
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      if (!IsGridPile(col, row)) continue;
      const int left = geometry::PileLeft(width, col);
      const int top = geometry::PileTop(row);
      add({col, row, left, top, left + kFaceWidth / 2, top + kFaceHeight / 2});
    }
  }
  // Each reserve card but the last shows a strip down to the next one's top.
  const int strip = geometry::ReserveCardTop(2) - geometry::ReserveCardTop(1);
  for (int row = 1; row <= ReserveLimit; ++row) {
    const int left = geometry::ReserveLeft(width);
    const int top = geometry::ReserveCardTop(row);
    add({ReserveColumn, row, left, top, left + kFaceWidth / 2, top + strip / 2});
  }

  const int tableBottom = geometry::InitialClientHeight - geometry::StatusLineHeight;
  if (json) {
    std::printf(
        "{\"clientWidth\": %d, \"clientHeight\": %d, \"tableBottom\": %d, "
        "\"minClientWidth\": %d, \"minClientHeight\": %d, \"faceWidth\": %d, "
        "\"faceHeight\": %d, \"buttonLeft\": %d, \"piles\": {%s}}\n",
        width, geometry::InitialClientHeight, tableBottom, minWidth, minHeight, kFaceWidth,
        kFaceHeight, geometry::ButtonLeft(width), piles.c_str());
    return named ? 0 : 1;
  }
  std::printf("CLIENT_WIDTH=%d\nCLIENT_HEIGHT=%d\nTABLE_BOTTOM=%d\n", width,
              geometry::InitialClientHeight, tableBottom);
  std::printf("MIN_CLIENT_WIDTH=%d\nMIN_CLIENT_HEIGHT=%d\n", minWidth, minHeight);
  std::printf("FACE_WIDTH=%d\nFACE_HEIGHT=%d\nBUTTON_LEFT=%d\n", kFaceWidth, kFaceHeight,
              geometry::ButtonLeft(width));
  std::printf("declare -gA PILE_CORNER=(%s)\ndeclare -gA PILE_POINT=(%s)\n", corners.c_str(),
              points.c_str());
  return named ? 0 : 1;
}
