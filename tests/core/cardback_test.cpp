// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/cardback.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

// Checks the rules for a card-back picture: which names the dialog and the loader take, how large
// a decoded picture may be, and how it is painted. The name and size checks run tables of plain
// values through one function each. The painting tests scale a picture into the 53 x 78 inside of
// a 55 x 80 back and compare the result with known pixels.
TEST(CardBack, TheDialogTakesNamesEndingInBmpInAnyCase) {
  struct Case {
    const char* name;
    bool taken;
  };
  // Only the last three characters count and no dot is needed, so "bmp" is taken, while a trailing
  // space or further bytes push the letters out of place.
  const Case cases[] = {
      {"C:\\PICS\\BACK.BMP", true},
      {"back.Bmp", true},
      {"back.bMP", true},
      {"BACKBMP", true},
      {"bmp", true},
      {"back.bmq", false},
      {"back.bm", false},
      {"back.bmp ", false},
      {"mp", false},
      {"", false},
      {"back.bmp\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EndsInBmp(c.name), c.taken);
  }
}

TEST(CardBack, TheLoaderNamesAnExtensionOfAtMostThreeCharacters) {
  struct Case {
    const char* path;
    const char* message;  // nullptr: taken as a bitmap name
  };
  // The last dot counts, and only with at most three characters after it; otherwise the message
  // shows a bare dot. So BACKBMP, which the dialog takes, is refused here.
  const Case cases[] = {
      {"/pics/back.bmp", nullptr},
      {"/pics/back.BmP", nullptr},
      {"/pics.d/BACKBMP", "Unknown picture file extension (.)"},
      {"BACKBMP", "Unknown picture file extension (.)"},
      {"/pics/back.xbmp", "Unknown picture file extension (.)"},
      {"/pics/back.png", "Unknown picture file extension (.png)"},
      {"/pics/back.b", "Unknown picture file extension (.b)"},
      {"/pics/back.", "Unknown picture file extension (.)"},
      {"/pics/a.bmp.gif", "Unknown picture file extension (.gif)"},
      {"/pics/a.gif.bmp", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto message = ExtensionError(c.path);
    // Must stop here on a mismatch: a message where none was expected would be compared with a
    // null pointer below.
    ASSERT_EQ(message.has_value(), c.message != nullptr);
    if (message) {
      EXPECT_EQ(*message, c.message);
    }
  }
}

TEST(CardBack, DecodedSizeIsLimitedTo64MiB) {
  struct Case {
    std::int64_t width, height;
    bool allowed;
  };
  // 64 MiB at 4 bytes a pixel is 16777216 pixels, which 4096 x 4096 meets exactly. A negative
  // height counts by its magnitude, a negative width is refused, and the INT64 cases would
  // overflow if multiplied or negated directly.
  const Case cases[] = {
      {106, 156, true},
      {4096, 4096, true},
      {4096, -4096, true},
      {4096, 4097, false},
      {16777216, 1, true},
      {16777217, 1, false},
      {1, -16777217, false},
      {0, 10, false},
      {10, 0, false},
      {-5, 10, false},
      {INT64_MAX, INT64_MAX, false},
      {1, INT64_MIN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(WithinDecodedSizeLimit(c.width, c.height), c.allowed);
  }
}

// A back whose frame and inside differ from anything a picture paints.
Bitmap BuiltInBack() {
  Bitmap back(55, 80, clGreen);
  for (int x = 0; x < 55; ++x) back.SetPixel(x, 0, clGrey), back.SetPixel(x, 79, clNavy);
  for (int y = 0; y < 80; ++y) back.SetPixel(0, y, clRed), back.SetPixel(54, y, clTeal);
  return back;
}

// Each 2 x 2 block has its own colour.
Bitmap Blocks(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The largest values for 106 x 156 are 52 * 4 = 208 and 77 * 3 = 231, so no two blocks share
      // a colour through wrapping.
      picture.SetPixel(
          x, y, {static_cast<std::uint8_t>(x / 2 * 4), static_cast<std::uint8_t>(y / 2 * 3), 200});
    }
  }
  return picture;
}

bool IsEdge(int x, int y) { return x == 0 || x == 54 || y == 0 || y == 79; }
bool IsCutCorner(int x, int y) { return (x == 1 || x == 53) && (y == 1 || y == 78); }

TEST(CardBack, PaintingShowsAHalfSizePictureInsideTheFrame) {
  const Bitmap picture = Blocks(106, 156);
  for (const CornerStep corners : {CornerStep::Restore, CornerStep::Skip}) {
    SCOPED_TRACE(corners == CornerStep::Restore ? "after a choice" : "at start-up");
    const Bitmap before = BuiltInBack();
    Bitmap back = before;
    PaintCardBack(back, picture, corners);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 55; ++x) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        if (IsEdge(x, y)) {
          ASSERT_EQ(back.Pixel(x, y), before.Pixel(x, y));
        } else if (corners == CornerStep::Restore && IsCutCorner(x, y)) {
          ASSERT_EQ(back.Pixel(x, y), clBlack);
        } else {
          // The inside is 53 x 78, exactly half of 106 x 156; back pixel (53, 78) takes picture
          // pixel (104, 154).
          ASSERT_EQ(back.Pixel(x, y), picture.Pixel(2 * (x - 1), 2 * (y - 1)));
        }
      }
    }
  }
}

TEST(CardBack, ASmallPictureIsStretchedOverTheWholeInside) {
  Bitmap picture(10, 10, clWhite);
  picture.SetPixel(0, 0, clRed);
  picture.SetPixel(9, 9, clLime);
  Bitmap back = BuiltInBack();
  // Skip matters, since Restore would paint the checked corners (1, 1) and (53, 78) black.
  PaintCardBack(back, picture, CornerStep::Skip);
  EXPECT_EQ(back.Pixel(1, 1), clRed);
  EXPECT_EQ(back.Pixel(53, 78), clLime);
  EXPECT_EQ(back.Pixel(27, 40), clWhite);
  EXPECT_EQ(back.Pixel(1, 0), clGrey);
  EXPECT_EQ(back.Pixel(54, 78), clTeal);
}

}  // namespace
}  // namespace tarvine
