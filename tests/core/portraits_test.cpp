// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "core/art/art.h"
#include "core/art/dib.h"

namespace tarvine {
namespace {

// Checks the built-in pictures pixel by pixel. Picture loads one by name, and the tests walk it in
// cells 35 pixels wide or, for the card back's outline, as one 55 by 80 image. They look at
// frames, number of colours, lettering, differences between portraits and cut corners. The tests
// share only constants and helpers, so their order does not matter.
constexpr Rgb kBorder{0x00, 0x00, 0x84};
constexpr int kCell = 35;
constexpr int kHeight = 60;

Bitmap Picture(const std::string& name) { return ReadDib(BuiltinArtFile(name)).ToBitmap(); }

// Gathers the distinct colours of a rectangle whose right and bottom edges are excluded: {1, 1,
// 34, 39} covers x 1 to 33 and y 1 to 38. Tuples have the ordering that std::set needs.
std::set<std::tuple<int, int, int>> ColoursIn(const Bitmap& b, Rect r) {
  std::set<std::tuple<int, int, int>> out;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Rgb c = b.Pixel(x, y);
      out.insert({c.r, c.g, c.b});
    }
  }
  return out;
}

TEST(Portraits, EveryCellHasAOnePixelDarkBlueFrame) {
  for (const char* name : {"Kings", "Queens", "Jacks", "AsianGirls"}) {
    SCOPED_TRACE(name);
    const Bitmap sheet = Picture(name);
    for (int left = 0; left < sheet.Width(); left += kCell) {
      const int right = left + kCell - 1;
      // Counts frame-coloured pixels in the second row and second column. A correct frame already
      // gives 4, two where it crosses each line, so the limit of 10 leaves room for a few dark
      // pixels in the picture, while a second frame row alone would give 35.
      int insideIsBorder = 0;
      for (int x = left; x <= right; ++x) {
        ASSERT_EQ(sheet.Pixel(x, 0), kBorder) << "x " << x;
        ASSERT_EQ(sheet.Pixel(x, kHeight - 1), kBorder) << "x " << x;
        insideIsBorder += sheet.Pixel(x, 1) == kBorder;
      }
      for (int y = 0; y < kHeight; ++y) {
        ASSERT_EQ(sheet.Pixel(left, y), kBorder) << "cell at " << left << ", y " << y;
        ASSERT_EQ(sheet.Pixel(right, y), kBorder) << "cell at " << left << ", y " << y;
        insideIsBorder += sheet.Pixel(left + 1, y) == kBorder;
      }
      EXPECT_LT(insideIsBorder, 10) << "cell at " << left << ": the frame is wider than a pixel";
    }
  }
}

TEST(Portraits, PhotographsAreShadedNotFlat) {
  // Queens is measured from x 70 on, because its first cell is the lettered advertisement, which
  // has too few colours to pass.
  const struct {
    const char* name;
    int left, width;
  } photos[] = {{"Kings", 0, 140},
                {"Jacks", 0, 140},
                {"Queens", 70, 70},
                {"AsianGirls", 0, 245},
                {"FaceImage", 0, 55}};
  for (const auto& photo : photos) {
    SCOPED_TRACE(photo.name);
    const Bitmap b = Picture(photo.name);
    for (int left = photo.left; left < photo.left + photo.width; left += kCell) {
      // The frame is left out, and min keeps the last cell inside the picture: FaceImage is 55
      // wide, so its second cell covers only x 36 to 53.
      EXPECT_GT(
          ColoursIn(b, {left + 1, 1, std::min(left + kCell, b.Width()) - 1, b.Height() - 1}).size(),
          30u)
          << "cell at " << left;
    }
  }
}

TEST(Portraits, TheAdvertisementIsLetteredOnCreamOverADarkBand) {
  const Bitmap queens = Picture("Queens");
  // Rows 38 and 39 are the last of the lettered part and the first of the band, so these two
  // samples also fix where the split lies.
  const Rgb cream = queens.Pixel(1, 38);
  const Rgb ground = queens.Pixel(1, 39);
  EXPECT_GT(cream.r + cream.g + cream.b, 600);
  EXPECT_LT(ground.r + ground.g + ground.b, 200);
  // Cream with blue and dark blue lettering; below, the band with cream lettering.
  const auto lettering = ColoursIn(queens, {1, 1, kCell - 1, 39});
  const auto band = ColoursIn(queens, {1, 39, kCell - 1, kHeight - 1});
  EXPECT_EQ(lettering.size(), 3u);
  EXPECT_TRUE(lettering.count({cream.r, cream.g, cream.b}));
  EXPECT_EQ(band, (std::set<std::tuple<int, int, int>>{{cream.r, cream.g, cream.b},
                                                       {ground.r, ground.g, ground.b}}));
}

TEST(Portraits, SevenPoolPortraitsAllDifferFromEachOther) {
  const Bitmap pool = Picture("AsianGirls");
  for (int i = 0; i < 7; ++i) {
    for (int j = i + 1; j < 7; ++j) {
      long difference = 0;
      for (int y = 1; y < kHeight - 1; ++y) {
        // The frame is the same in all seven portraits and would only water down the average.
        for (int x = 1; x < kCell - 1; ++x) {
          const Rgb a = pool.Pixel(kCell * i + x, y);
          const Rgb b = pool.Pixel(kCell * j + x, y);
          difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
      }
      // Averages over the 33 by 58 inner pixels. The three channels are summed, so 40 means about
      // 13 a channel.
      const double perPixel = static_cast<double>(difference) / ((kCell - 2) * (kHeight - 2));
      EXPECT_GT(perPixel, 40.0) << "portraits " << i + 1 << " and " << j + 1;
    }
  }
}

TEST(Portraits, CardBackHasTheCardOutlineWithCutCorners) {
  const Bitmap back = Picture("FaceImage");
  ASSERT_EQ(back.Width(), 55);
  ASSERT_EQ(back.Height(), 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 55; ++x) {
      // Distances to the nearer edge fold the four corners into one: x 54 gives 0 and x 53 gives
      // 1.
      const int dx = std::min(x, 54 - x);
      const int dy = std::min(y, 79 - y);
      // Cuts three pixels from each corner, the tip and its two neighbours. Only the two
      // neighbours at the top left are grey.
      if (dx + dy <= 1) {
        const bool grey = (x == 1 && y == 0) || (x == 0 && y == 1);
        EXPECT_EQ(back.Pixel(x, y), grey ? clGrey : clGreen) << "at (" << x << ", " << y << ")";
      } else if (dx == 0 || dy == 0 || (dx == 1 && dy == 1)) {
        // The outline is the edge pixels plus the one diagonal pixel that closes it behind each
        // cut corner. Pixels further in are not checked.
        EXPECT_EQ(back.Pixel(x, y), clBlack) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tarvine
