// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixels/canvas.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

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
