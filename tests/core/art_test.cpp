// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/art.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/art/dib.h"

namespace tarvine {
namespace {

// Checks the built-in pictures in their stored form through Stored, which parses the named file,
// and in their loaded form through Loaded, which loads the art once and shares it between tests.
// ColoursIn and Set turn a region and a list of expected colours into sets, so a comparison tells
// which colours occur and not how often. The last four tests examine the drawings pixel by pixel.
PaletteImage Stored(const std::string& name) {
  const auto file = BuiltinArtFile(name);
  // Throwing makes the calling test fail with the picture's name in the report.
  if (file.empty()) throw DibError("missing " + name);
  return ReadDib(file);
}

const Art& Loaded() {
  static const Art art = LoadBuiltinArt();
  return art;
}

// The colours a region of a picture uses.
std::set<std::vector<int>> ColoursIn(const Bitmap& b, Rect r) {
  std::set<std::vector<int>> out;
  // The right and bottom edges are exclusive: {0, 0, 7, 8} covers x 0 to 6 and y 0 to 7.
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Rgb c = b.Pixel(x, y);
      out.insert({c.r, c.g, c.b});
    }
  }
  return out;
}

std::set<std::vector<int>> Set(std::initializer_list<Rgb> colours) {
  std::set<std::vector<int>> out;
  for (const Rgb& c : colours) out.insert({c.r, c.g, c.b});
  return out;
}

TEST(BuiltinArt, EveryPictureHasItsSizeDepthAndCells) {
  struct Case {
    const char* name;
    int width, height, bits, cellWidth;
  };
  const Case cases[] = {
      {"BlankImage", 55, 80, 4, 55}, {"BuildImage", 55, 80, 4, 55}, {"FaceImage", 55, 80, 8, 55},
      {"Image1", 7, 8, 4, 7},        {"Image2", 7, 8, 4, 7},        {"Image3", 7, 8, 4, 7},
      {"Image4", 7, 8, 4, 7},        {"SuitMap", 44, 15, 4, 11},    {"SuitPic", 11, 15, 4, 11},
      {"NumPic", 91, 22, 4, 7},      {"Aces", 140, 60, 8, 35},      {"Kings", 140, 60, 8, 35},
      {"Queens", 140, 60, 8, 35},    {"Jacks", 140, 60, 8, 35},     {"AsianGirls", 245, 60, 8, 35},
      {"WindowIcon", 32, 32, 4, 32}, {"AboutIcon", 32, 32, 4, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaletteImage p = Stored(c.name);
    EXPECT_EQ(p.Width, c.width);
    EXPECT_EQ(p.Height, c.height);
    EXPECT_EQ(p.BitsPerPixel, c.bits);
    // A strip must hold whole cells: 245 / 35 is 7 and 44 / 11 is 4.
    EXPECT_EQ(p.Width % c.cellWidth, 0);
    // Pictures of 4 bits must carry exactly the standard palette; for those of 8 bits only the
    // number of entries is checked.
    if (c.bits == 4) {
      EXPECT_EQ(p.Palette, StandardPalette16());
    } else {
      EXPECT_EQ(p.Palette.size(), 256u);
    }
  }
}

TEST(BuiltinArt, LoadsEveryPictureAndAnswersNothingForAnUnknownName) {
  const Art& art = Loaded();
  EXPECT_EQ(art.BuildImage, art.BlankImage);
  EXPECT_EQ(art.Queens.Width(), 140);
  EXPECT_EQ(art.AsianGirls.Width(), 245);
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(art.SuitImages[s], Stored("Image" + std::to_string(s)).ToBitmap());
  EXPECT_EQ(art.WindowIcon.Width(), 32);
  EXPECT_NE(art.WindowIcon, art.AboutIcon);
  EXPECT_TRUE(BuiltinArtFile("NoSuchPicture").empty());
  EXPECT_TRUE(BuiltinArtFile("").empty());
}

TEST(BuiltinArt, BlankImageIsAWhiteCardWithABlackBorderAndGreenCorners) {
  const Bitmap& blank = Loaded().BlankImage;
  ASSERT_EQ(blank.Width(), 55);
  ASSERT_EQ(blank.Height(), 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 55; ++x) {
      // Distances to the nearest vertical and horizontal edge.
      const int dx = std::min(x, 54 - x);
      const int dy = std::min(y, 79 - y);
      Rgb want = clWhite;
      // Green has to be tested first, since the corner pixels also lie on the edge. (0, 0), (1, 0)
      // and (0, 1) have sums of at most 1 and are green; (2, 0) and (1, 1) have a sum of 2 and are
      // black.
      if (dx + dy <= 1) {
        want = clGreen;
      } else if (dx == 0 || dy == 0 || (dx == 1 && dy == 1)) {
        want = clBlack;
      }
      ASSERT_EQ(blank.Pixel(x, y), want) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(BuiltinArt, NumeralsAreBlackAboveAndRedBelowEachTheSameGlyph) {
  const Bitmap& num = Loaded().NumPic;
  EXPECT_EQ(ColoursIn(num, {0, 0, 91, 11}), Set({clBlack, clWhite}));
  EXPECT_EQ(ColoursIn(num, {0, 11, 91, 22}), Set({clRed, clWhite}));
  std::set<std::vector<bool>> shapes;
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    std::vector<bool> ink;
    for (int y = 0; y < 11; ++y) {
      // Cells are 7 wide and ranks count from 1: rank 1 covers x 0 to 6 and rank 13 covers 84 to
      // 90.
      for (int x = 7 * rank - 7; x < 7 * rank; ++x) {
        ink.push_back(num.Pixel(x, y) != clWhite);
        // Comparing the two answers catches ink missing from the lower row as well as ink added to
        // it. The lower glyph lies 11 rows down.
        EXPECT_EQ(num.Pixel(x, y) == clBlack, num.Pixel(x, y + 11) == clRed)
            << "at (" << x << ", " << y << ")";
      }
    }
    // At least 10 of the cell's 77 pixels must be inked, so a blank or nearly blank cell fails.
    EXPECT_GE(std::count(ink.begin(), ink.end(), true), 10);
    shapes.insert(ink);
  }
  // Equal glyphs fall together in the set, so 13 entries mean 13 different shapes.
  EXPECT_EQ(shapes.size(), 13u) << "two ranks share a glyph";
}

TEST(BuiltinArt, SuitSymbolsAreLeftRightSymmetricInTheirSuitColour) {
  struct Case {
    const char* name;
    Rect cell;
    Rgb ink;
  };
  const Case cases[] = {
      {"Image1", {0, 0, 7, 8}, clBlack},     {"Image2", {0, 0, 7, 8}, clRed},
      {"Image3", {0, 0, 7, 8}, clBlack},     {"Image4", {0, 0, 7, 8}, clRed},
      {"SuitMap", {0, 0, 11, 15}, clBlack},  {"SuitMap", {11, 0, 22, 15}, clRed},
      {"SuitMap", {22, 0, 33, 15}, clBlack}, {"SuitMap", {33, 0, 44, 15}, clRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " from x " + std::to_string(c.cell.left));
    const Bitmap b = Stored(c.name).ToBitmap();
    EXPECT_EQ(ColoursIn(b, c.cell), Set({c.ink, clWhite}));
    for (int y = c.cell.top; y < c.cell.bottom; ++y) {
      for (int x = c.cell.left; x < c.cell.right; ++x) {
        // Mirrors x within its own cell: in the cell from 11 to 22, x 11 is compared with 11 + 22
        // - 1 - 11 = 21.
        EXPECT_EQ(b.Pixel(x, y), b.Pixel(c.cell.left + c.cell.right - 1 - x, y))
            << "at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(BuiltinArt, AceSymbolsStandInTheMiddleOfTheirCellsOnWhite) {
  const Bitmap& aces = Loaded().Aces;
  // Indexed by suit - 2, as the loop starts at suit 2; the first cell is not examined here.
  const Rgb inks[] = {clRed, clBlack, clRed};
  for (int suit = 2; suit <= 4; ++suit) {
    SCOPED_TRACE("suit " + std::to_string(suit));
    const int left = 35 * suit - 35;
    // Starts inside out, so that the first inked pixel sets all four sides. Right and bottom are
    // kept one past the last inked pixel.
    Rect box{35, 60, -1, -1};
    int full = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 35; ++x) {
        const Rgb c = aces.Pixel(left + x, y);
        if (c == clWhite) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
        // Pixels of other colours widen the box but do not count as solid ink.
        if (c == inks[suit - 2]) ++full;
      }
    }
    // Sides at 6 and 28 put the centre at 17 in a cell 35 wide; 15 and 44 put it at 29.5 in a
    // height of 60.
    EXPECT_NEAR(box.left, 6, 1);
    EXPECT_NEAR(box.right, 28, 1);
    EXPECT_NEAR(box.top, 15, 1);
    EXPECT_NEAR(box.bottom, 44, 2);
    EXPECT_GE(box.Height(), 27);
    EXPECT_LE(box.Height(), 31);
    EXPECT_GT(full, 200) << "the symbol is not solid in its suit colour";
  }
}

}  // namespace
}  // namespace tarvine
