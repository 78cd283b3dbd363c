// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/contact_sheet.h"

#include <algorithm>

namespace tarvine::artgen {

namespace {

constexpr int kMaxRowWidth = 1200;
constexpr int kGap = 16;
// A neutral ground that is none of the standard colours, so the pictures' own edges show.
constexpr Rgb kGround{170, 160, 150};

struct Placement {
  int x, y;
};

}  // namespace

// Works in two passes because the sheet's size is known only after the last picture is placed: the
// first records a corner for each picture, the second draws at those corners.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures) {
  std::vector<Placement> places;
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  int sheetWidth = 0;
  for (const Bitmap& p : pictures) {
    const int w = p.Width() * kContactSheetScale;
    const int h = p.Height() * kContactSheetScale;
    // The first test keeps an oversized picture in an empty row. A picture 55 wide takes 220 + 16,
    // so after five x is 1196 and a sixth wraps.
    if (x > kGap && x + w + kGap > kMaxRowWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
    // x already includes the gap after the picture, which becomes the right margin.
    sheetWidth = std::max(sheetWidth, x);
  }
  Bitmap sheet(sheetWidth, y + rowHeight + kGap, kGround);
  Canvas canvas(sheet);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Bitmap& p = pictures[i];
    const Rect dest{places[i].x, places[i].y, places[i].x + p.Width() * kContactSheetScale,
                    places[i].y + p.Height() * kContactSheetScale};
    canvas.StretchDraw(dest, p);
  }
  return sheet;
}

}  // namespace tarvine::artgen
