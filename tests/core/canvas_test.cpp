// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixels/canvas.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

// Checks the drawing calls of Canvas pixel by pixel. Each test lays a Canvas over a Bitmap, sets
// colours, mode or clip where needed, draws, and reads the same Bitmap back. Rectangles are
// half-open throughout: {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3. Two tests work out or
// draw the expected picture separately and compare every pixel, with Noise to tell neighbours
// apart.
TEST(Canvas, RectangleFramesFromLeftTopToOneShortOfRightBottom) {
  Bitmap b(6, 5, clWhite);
  Canvas c(b);
  c.penColor = clBlack;
  c.brushColor = clGreen;
  c.Rectangle({1, 1, 5, 4});
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(1, 1), clBlack);
  EXPECT_EQ(b.Pixel(4, 3), clBlack);
  EXPECT_EQ(b.Pixel(2, 2), clGreen);
  EXPECT_EQ(b.Pixel(5, 4), clWhite);
  EXPECT_EQ(b.Pixel(5, 2), clWhite);
}

// NotXor stores ~(old ^ colour) for each channel. Green here is {0, 128, 0}, so red {255, 0, 0}
// turns into {0, 127, 255}, white into green and green back into white.
TEST(Canvas, NotXorUnderGreenPenAndBrushTurnsCardColours) {
  struct Case {
    Rgb before, after;
  };
  const Case cases[] = {
      {clWhite, clGreen}, {clBlack, {255, 127, 255}}, {clRed, {0, 127, 255}}, {clGreen, clWhite}};
  for (const Case& k : cases) {
    Bitmap b(3, 3, k.before);
    Canvas c(b);
    c.penMode = PenMode::NotXor;
    c.penColor = clGreen;
    c.brushColor = clGreen;
    c.Rectangle({0, 0, 3, 3});
    EXPECT_EQ(b.Pixel(0, 0), k.after);  // frame
    EXPECT_EQ(b.Pixel(1, 1), k.after);  // inside
  }
}

// Every pixel different, so that a pixel written or left by mistake shows.
Bitmap Noise(int width, int height) {
  // 5 * y alone tells the rows apart and 17 * x + 3 * y then the columns; at 10 x 8 the largest
  // red is 17 * 9 + 3 * 7 = 174, so nothing wraps in the cast.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, y,
                 {static_cast<std::uint8_t>(17 * x + 3 * y), static_cast<std::uint8_t>(5 * y),
                  static_cast<std::uint8_t>(x ^ y)});
    }
  }
  return b;
}

TEST(Canvas, RectangleIsItsFrameAndInsideThroughThePenModeWhereverItIsCut) {
  struct Case {
    Rect r;
    Rect clip;
  };
  const Case cases[] = {
      {{2, 2, 9, 7}, kEverywhere},     // inside the bitmap
      {{-3, -2, 5, 4}, kEverywhere},   // over the top-left corner: its frame there is not drawn
      {{6, 5, 14, 11}, kEverywhere},   // over the bottom-right corner
      {{4, 3, 5, 4}, kEverywhere},     // one pixel
      {{3, 1, 4, 8}, kEverywhere},     // one pixel wide: all frame
      {{3, 1, 5, 8}, kEverywhere},     // two wide: all frame
      {{1, 3, 10, 5}, kEverywhere},    // two high: all frame
      {{1, 1, 9, 7}, {3, 2, 6, 9}},    // clipped to a middle band: top frame row, no side frames
      {{1, 1, 9, 7}, {0, 3, 2, 5}},    // clipped to the left frame column and the inside next to it
      {{1, 1, 9, 7}, {8, 0, 12, 12}},  // clipped to the right frame column
      {{1, 1, 9, 7}, {20, 0, 30, 5}},  // clipped away
      {{5, 5, 5, 9}, kEverywhere},     // empty
  };
  const Rgb pen{200, 30, 90}, brush{10, 220, 140};
  for (const PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << (mode == PenMode::Copy ? "copy " : "not-xor ") << c.r.left << "," << c.r.top
                   << "," << c.r.right << "," << c.r.bottom << " clipped to " << c.clip.left << ","
                   << c.clip.top << "," << c.clip.right << "," << c.clip.bottom);
      const Bitmap before = Noise(10, 8);
      Bitmap b = before;
      Canvas canvas(b);
      canvas.penColor = pen;
      canvas.brushColor = brush;
      canvas.penMode = mode;
      canvas.clipRect = c.clip;
      canvas.Rectangle(c.r);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
          const Rgb old = before.Pixel(x, y);
          Rgb expected = old;
          const bool inside = x >= c.r.left && x < c.r.right && y >= c.r.top && y < c.r.bottom &&
                              x >= c.clip.left && x < c.clip.right && y >= c.clip.top &&
                              y < c.clip.bottom;
          if (inside) {
            // The frame follows the edges of the uncut rectangle, so clipping makes no new frame:
            // {1, 1, 9, 7} under {3, 2, 6, 9} has brush at (3, 2) and pen only along y = 6.
            const bool frame =
                x == c.r.left || x == c.r.right - 1 || y == c.r.top || y == c.r.bottom - 1;
            const Rgb colour = frame ? pen : brush;
            // ~ works on int, so the cast keeps the low 8 bits: old 0 and pen 200 give ~200 =
            // -201, stored as 55.
            expected = mode == PenMode::Copy ? colour
                                             : Rgb{static_cast<std::uint8_t>(~(old.r ^ colour.r)),
                                                   static_cast<std::uint8_t>(~(old.g ^ colour.g)),
                                                   static_cast<std::uint8_t>(~(old.b ^ colour.b))};
          }
          ASSERT_EQ(b.Pixel(x, y), expected) << x << "," << y;
        }
      }
    }
  }
}

// Runs each operation with and without the clip and takes the unclipped picture as the expected
// one inside it. Clipping may therefore only hide pixels; it must not shift or rescale what is
// drawn.
TEST(Canvas, EveryOperationKeepsInsideTheClipRectangle) {
  const Bitmap picture = Noise(6, 6);
  const Rect clip{2, 1, 7, 5};
  // The unary + turns each captureless lambda into a plain function pointer; without it every
  // lambda has its own type and auto could not deduce one initializer list.
  const auto operations = {
      +[](Canvas& c, const Bitmap& p) { c.Draw(1, 0, p); },
      +[](Canvas& c, const Bitmap& p) {
        c.CopyRect({0, 0, 6, 6}, p, {0, 0, 6, 6});
      },
      +[](Canvas& c, const Bitmap& p) {
        c.StretchDraw({0, 0, 10, 8}, p);
      },
      +[](Canvas& c, const Bitmap&) {
        c.FillRect({0, 0, 10, 8});
      },
      +[](Canvas& c, const Bitmap&) {
        c.Rectangle({0, 0, 10, 8});
      },
      +[](Canvas& c, const Bitmap&) {
        for (int i = 0; i < 8; ++i) c.SetPixel(i, i, clRed);
      },
  };
  int n = 0;
  for (const auto& operation : operations) {
    SCOPED_TRACE(::testing::Message() << "operation " << n++);
    Bitmap whole(10, 8, clWhite);
    Canvas unclipped(whole);
    unclipped.brushColor = clGreen;
    operation(unclipped, picture);

    Bitmap b(10, 8, clWhite);
    Canvas clipped(b);
    clipped.brushColor = clGreen;
    clipped.clipRect = clip;
    operation(clipped, picture);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        ASSERT_EQ(b.Pixel(x, y), inside ? whole.Pixel(x, y) : clWhite) << x << "," << y;
      }
    }
  }
}

// Each pixel is the word 0xFFRRGGBB that the screen takes as it is: red, green and blue where
// they belong, and the top byte 0xFF whatever the pen mode did to the colour channels.
TEST(Canvas, EveryPixelStaysAWordTheScreenShowsAsItIs) {
  const Bitmap picture = Noise(6, 6);
  const auto operations = {
      +[](Canvas& c, const Bitmap& p) { c.Draw(1, 0, p); },
      +[](Canvas& c, const Bitmap& p) {
        c.StretchDraw({0, 0, 10, 8}, p);
      },
      +[](Canvas& c, const Bitmap&) {
        c.FillRect({1, 1, 9, 7});
      },
      +[](Canvas& c, const Bitmap&) {
        c.Rectangle({0, 0, 10, 8});
      },
  };
  int n = 0;
  for (const PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
    for (const auto& operation : operations) {
      SCOPED_TRACE(::testing::Message() << "operation " << n++);
      Bitmap b = Noise(10, 8);
      Canvas c(b);
      c.penMode = mode;
      c.penColor = {0x12, 0x34, 0x56};
      c.brushColor = {0xa0, 0x0b, 0xc0};
      operation(c, picture);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
          const Rgb colour = b.Pixel(x, y);
          const std::uint32_t word =
              0xff000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
          ASSERT_EQ(b.Data()[y * b.Width() + x], word) << x << "," << y;
        }
      }
    }
  }
}

// A new size keeps the pixels both sizes hold and makes the rest white.
TEST(Bitmap, SetSizeKeepsTheOverlapAndWhitensTheRest) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{9, 4}, {3, 7}, {12, 10}, {2, 2}, {0, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.width << " x " << k.height);
    const Bitmap before = Noise(6, 5);
    Bitmap b = before;
    b.SetSize(k.width, k.height);
    ASSERT_EQ(b.Width(), k.width);
    ASSERT_EQ(b.Height(), k.height);
    for (int y = 0; y < k.height; ++y) {
      for (int x = 0; x < k.width; ++x) {
        const bool kept = x < before.Width() && y < before.Height();
        ASSERT_EQ(b.Pixel(x, y), kept ? before.Pixel(x, y) : clWhite) << x << "," << y;
      }
    }
  }
}

// The 3 x 3 source at (2, -1) would span columns 2 to 4 and rows -1 to 1, so just columns 2 and 3
// of rows 0 and 1 change.
TEST(Canvas, DrawClipsAtTheDestinationEdges) {
  Bitmap src(3, 3, clRed);
  Bitmap dst(4, 4, clWhite);
  Canvas c(dst);
  c.Draw(2, -1, src);
  EXPECT_EQ(dst.Pixel(2, 0), clRed);
  EXPECT_EQ(dst.Pixel(3, 1), clRed);
  EXPECT_EQ(dst.Pixel(3, 2), clWhite);
  EXPECT_EQ(dst.Pixel(1, 0), clWhite);
  c.Draw(-5, -5, src);  // wholly outside: nothing
  EXPECT_EQ(dst.Pixel(0, 0), clWhite);
}

// Source (7, 1) lies 2 right and 1 down from the block's corner (5, 0), which from (1, 1) gives
// destination (3, 2).
TEST(Canvas, CopyRectMovesAnEqualSizedBlock) {
  Bitmap src(10, 2, clWhite);
  src.SetPixel(7, 1, clBlack);
  Bitmap dst(4, 4, clGreen);
  Canvas c(dst);
  c.CopyRect({1, 1, 4, 3}, src, {5, 0, 8, 2});
  EXPECT_EQ(dst.Pixel(3, 2), clBlack);
  EXPECT_EQ(dst.Pixel(1, 1), clWhite);
  EXPECT_EQ(dst.Pixel(0, 0), clGreen);
}

// Each 2 x 2 source block has one colour, so the result is the same whichever pixel of the block
// the scaling picks. Block (1, 0) is black because 1 + 0 is odd.
TEST(Canvas, StretchDrawHalvesAnEvenPicture) {
  Bitmap src(4, 4, clWhite);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x / 2 + y / 2) % 2) src.SetPixel(x, y, clBlack);
  Bitmap dst(2, 2, clGreen);
  Canvas c(dst);
  c.StretchDraw({0, 0, 2, 2}, src);
  EXPECT_EQ(dst.Pixel(0, 0), clWhite);
  EXPECT_EQ(dst.Pixel(1, 0), clBlack);
  EXPECT_EQ(dst.Pixel(0, 1), clBlack);
  EXPECT_EQ(dst.Pixel(1, 1), clWhite);
}

}  // namespace
}  // namespace tarvine
