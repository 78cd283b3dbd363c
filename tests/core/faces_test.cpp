// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "synthetic_art.h"

namespace tarvine {
namespace {

using testing::SyntheticArt;
using testing::Tagged;

using Position = std::pair<int, int>;

// Composes card faces from synthetic art and compares them with a second construction made here
// from plain block copies. ExpectedFace takes pip positions from this table and the other blocks
// from the art's sheets, while further tests look up single pixels by the sheet and coordinates in
// their tags. The functions under test write into the Art they are given, so expected faces are
// built from a copy taken before the first call. Positions are the top-left corners of 11 x 15
// pips on a 55 x 80 face.
const std::map<int, std::vector<Position>> kPipTable{
    {2, {{22, 10}, {22, 55}}},
    {3, {{22, 10}, {22, 32}, {22, 55}}},
    {4, {{10, 10}, {10, 55}, {34, 10}, {34, 55}}},
    {5, {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {22, 32}}},
    {6, {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}}},
    {7, {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}, {22, 21}}},
    {8, {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}, {22, 21}, {22, 44}}},
    {9, {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 25}, {10, 40}, {34, 25}, {34, 40}, {22, 32}}},
    {10,
     {{10, 10},
      {10, 55},
      {34, 10},
      {34, 55},
      {10, 25},
      {10, 40},
      {34, 25},
      {34, 40},
      {22, 17},
      {22, 47}}},
};

// The casts are needed because a braced initializer refuses to narrow an int that is not a
// constant.
TCard Card(int suit, int rank) {
  return {static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank)};
}

// Pastes the block of `source` at (sx, sy), w x h, onto `dest` at (dx, dy), pixel by pixel.
void Paste(Bitmap& dest, int dx, int dy, const Bitmap& source, int sx, int sy, int w, int h) {
  // Each pixel is copied, with no transparent colour, so a block hides whatever lay beneath it.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) dest.SetPixel(dx + x, dy + y, source.Pixel(sx + x, sy + y));
  }
}

// Numerals are 11 pixels high: suits 1 and 3 read theirs from y = 0, suits 2 and 4 from y = 11.
int NumeralRow(int suit) { return suit == 1 || suit == 3 ? 0 : 11; }

// The face as the rules state it, built without the canvas.
Bitmap ExpectedFace(const Art& art, TCard card) {
  const int s = card.Suit, r = card.Rank;
  // Working on a copy keeps BlankImage unmarked for the next face.
  Bitmap face = art.BlankImage;
  Paste(face, 1, 14, art.SuitImages[s], 0, 0, 7, 8);
  Paste(face, 46, 55, art.SuitImages[s], 0, 0, 7, 8);
  const std::map<int, const Bitmap*> pictures{
      {1, &art.Aces}, {11, &art.Jacks}, {12, &art.Queens}, {13, &art.Kings}};
  // Ranks 1, 11, 12 and 13 take one large picture; the ranks left over, 2 to 10, are the keys of
  // kPipTable.
  if (auto it = pictures.find(r); it != pictures.end()) {
    // Suits count from 1 and cells from 0, so suit 2 starts at column 35. The block fills x 10 to
    // 44 and y 10 to 69, clear of the corner blocks, so the order of pasting does not matter.
    Paste(face, 10, 10, *it->second, 35 * (s - 1), 0, 35, 60);
  } else {
    // at() throws for a rank without an entry instead of quietly drawing no pips.
    for (const auto& [x, y] : kPipTable.at(r))
      Paste(face, x, y, art.SuitMap, 11 * (s - 1), 0, 11, 15);
  }
  // Rank 10 of suit 2, for instance, reads its numeral at column 63, row 11.
  Paste(face, 2, 2, art.NumPic, 7 * (r - 1), NumeralRow(s), 7, 11);
  Paste(face, 46, 65, art.NumPic, 7 * (r - 1), NumeralRow(s), 7, 11);
  return face;
}

TEST(GetBitmap, EveryFaceIsBlankSymbolsCentreAndNumeralsAndNothingElse) {
  Art art = SyntheticArt();
  // Copied before the first GetBitmap, which draws into art itself.
  const Art pristine = art;
  for (int s = 1; s <= 4; ++s) {
    for (int r = 1; r <= 13; ++r) {
      SCOPED_TRACE(::testing::Message() << "suit " << s << " rank " << r);
      // One Art serves the 52 faces in turn, so a pixel left over from the previous card would
      // show up as a difference.
      const Bitmap& face = GetBitmap(art, Card(s, r));
      ASSERT_EQ(face.Width(), 55);
      ASSERT_EQ(face.Height(), 80);
      EXPECT_TRUE(face == ExpectedFace(pristine, Card(s, r)));
    }
  }
}

TEST(GetBitmap, PipsStandAtThePositionsOfTheTable) {
  Art art = SyntheticArt();
  for (const auto& [rank, positions] : kPipTable) {
    for (int s = 1; s <= 4; ++s) {
      SCOPED_TRACE(::testing::Message() << "suit " << s << " rank " << rank);
      const Bitmap& face = GetBitmap(art, Card(s, rank));
      // A pip's top-left pixel is the top-left pixel of the suit's cell in SuitMap.
      std::set<Position> corners;
      // Scans the whole face, so a pip at a wrong place is found as well as a missing one.
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 55; ++x) {
          // For suit 3 the cell starts at column 22 of SuitMap; the search relies on that pixel's
          // tag appearing nowhere else on the face.
          if (face.Pixel(x, y) == Tagged(testing::kSuitMap, 11 * (s - 1), 0))
            corners.insert({x, y});
        }
      }
      EXPECT_EQ(corners, std::set<Position>(positions.begin(), positions.end()));
      // Sets drop duplicates, so a position listed twice in the table would pass the comparison
      // above; counting the corners against the rank catches it.
      EXPECT_EQ(corners.size(), static_cast<std::size_t>(rank));
    }
  }
}

TEST(GetBitmap, CornersShowTheNumeralInTheSuitsColourRowAndTheSmallSymbol) {
  struct Case {
    int suit;
    int numeralRow;
    std::uint8_t symbol;
  };
  // Suits 1 to 4 use consecutive tags from kImage1, while the numeral row alternates between 0 and
  // 11.
  const Case cases[] = {{1, 0, testing::kImage1},
                        {2, 11, testing::kImage1 + 1},
                        {3, 0, testing::kImage1 + 2},
                        {4, 11, testing::kImage1 + 3}};
  Art art = SyntheticArt();
  for (const Case& c : cases) {
    for (int r = 1; r <= 13; ++r) {
      SCOPED_TRACE(::testing::Message() << "suit " << c.suit << " rank " << r);
      const Bitmap& face = GetBitmap(art, Card(c.suit, r));
      EXPECT_EQ(face.Pixel(2, 2), Tagged(testing::kNumPic, 7 * r - 7, c.numeralRow));
      // The last pixel of the 7 x 11 numeral: 2 + 6 = 8 across and 2 + 10 = 12 down. Together with
      // the first pixel it pins both place and size; rank 10 spans source columns 63 to 69.
      EXPECT_EQ(face.Pixel(8, 12), Tagged(testing::kNumPic, 7 * r - 1, c.numeralRow + 10));
      EXPECT_EQ(face.Pixel(46, 65), Tagged(testing::kNumPic, 7 * r - 7, c.numeralRow));
      EXPECT_EQ(face.Pixel(52, 75), Tagged(testing::kNumPic, 7 * r - 1, c.numeralRow + 10));
      EXPECT_EQ(face.Pixel(1, 14), Tagged(c.symbol, 0, 0));
      // The small symbol is 7 x 8, so the lower one, placed at (46, 55), ends at (52, 62).
      EXPECT_EQ(face.Pixel(52, 62), Tagged(c.symbol, 6, 7));
    }
  }
}

TEST(GetBitmap, AcesAndCourtCardsShowTheirSheetsCellOfTheSuit) {
  const std::pair<int, std::uint8_t> sheets[] = {
      {1, testing::kAces}, {11, testing::kJacks}, {12, testing::kQueens}, {13, testing::kKings}};
  Art art = SyntheticArt();
  for (const auto& [rank, sheet] : sheets) {
    for (int s = 1; s <= 4; ++s) {
      SCOPED_TRACE(::testing::Message() << "suit " << s << " rank " << rank);
      const Bitmap& face = GetBitmap(art, Card(s, rank));
      EXPECT_EQ(face.Pixel(10, 10), Tagged(sheet, 35 * s - 35, 0));
      // The opposite corner of the 35 x 60 cell: 10 + 34 = 44 and 10 + 59 = 69. For suit 4 the
      // source columns run from 105 to 139.
      EXPECT_EQ(face.Pixel(44, 69), Tagged(sheet, 35 * s - 1, 59));
    }
  }
}

TEST(GetBitmap, ReturnsTheWorkingPictureWhichTheNextCallOverwrites) {
  Art art = SyntheticArt();
  const Art pristine = art;
  const Bitmap& first = GetBitmap(art, Card(2, 7));
  const Bitmap& second = GetBitmap(art, Card(3, 12));
  // Both references name the same BuildImage, so a caller who needs a face beyond the next call
  // must copy it.
  EXPECT_EQ(&first, &art.BuildImage);
  EXPECT_EQ(&second, &art.BuildImage);
  EXPECT_TRUE(art.BuildImage == ExpectedFace(pristine, Card(3, 12)));
}

TEST(ComposeFace, ComposesTheFaceInsideTheRectangleAndLeavesTheRest) {
  // Right and bottom are exclusive: {0, 0, 13, 80} covers columns 0 to 12. The last rectangle
  // reaches past each edge and must give the whole face.
  const Rect cases[] = {
      {0, 0, 55, 18},    // a reserve card under the next one
      {0, 0, 13, 80},    // the bottom card of a run
      {0, 0, 1, 80},     // an edge of a run's top card
      {20, 30, 40, 50},  // the middle
      {-5, -5, 60, 90},  // more than the whole
  };
  Art art = SyntheticArt();
  const Art pristine = art;
  for (const Rect& within : cases) {
    for (const TCard card : {Card(1, 1), Card(2, 10), Card(4, 12)}) {
      SCOPED_TRACE(::testing::Message()
                   << within.left << "," << within.top << "," << within.right << ","
                   << within.bottom << " of suit " << int{card.Suit} << " rank " << int{card.Rank});
      // Red is laid down afresh each time, so a pixel composed outside the rectangle cannot be
      // hidden by an earlier face.
      art.BuildImage = Bitmap(55, 80, clRed);
      const Bitmap& face = ComposeFace(art, card, within);
      const Bitmap expected = ExpectedFace(pristine, card);
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 55; ++x) {
          const bool inside =
              x >= within.left && x < within.right && y >= within.top && y < within.bottom;
          ASSERT_EQ(face.Pixel(x, y), inside ? expected.Pixel(x, y) : clRed) << x << "," << y;
        }
      }
    }
  }
}

TEST(GetBitmap, LeavesTheSuitsPipInSuitPic) {
  Art art = SyntheticArt();
  // A king shows no pips, yet SuitPic must still receive its suit's cell, here columns 33 to 43 of
  // SuitMap.
  GetBitmap(art, Card(4, 13));
  EXPECT_EQ(art.SuitPic.Pixel(0, 0), Tagged(testing::kSuitMap, 33, 0));
  EXPECT_EQ(art.SuitPic.Pixel(10, 14), Tagged(testing::kSuitMap, 43, 14));
}

TEST(PortraitSwap, CopiesPoolCellOntoQueenOfHeartsAndNothingElse) {
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(::testing::Message() << "portrait " << k);
    // Each portrait needs fresh art, because the swap overwrites part of Queens.
    Art art = SyntheticArt();
    const Art pristine = art;
    PortraitSwap(art, k);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 140; ++x) {
        // Columns 35 to 69 of Queens are the cell of suit 2. For k = 7 they must hold pool columns
        // 210 to 244.
        const Rgb expected = x >= 35 && x < 70
                                 ? Tagged(testing::kAsianGirls, 35 * (k - 1) + x - 35, y)
                                 : pristine.Queens.Pixel(x, y);
        ASSERT_EQ(art.Queens.Pixel(x, y), expected) << x << "," << y;
      }
    }
    EXPECT_TRUE(art.AsianGirls == pristine.AsianGirls);
    // The swap must also reach the composed card, as GetBitmap reads the queen from the altered
    // sheet.
    EXPECT_EQ(GetBitmap(art, Card(2, 12)).Pixel(10, 10),
              Tagged(testing::kAsianGirls, 35 * k - 35, 0));
  }
}

TEST(ComposeCarriedImage, OneCardIsItsFaceAndARunShowsTheBottomsStripBesideTheTop) {
  Art art = SyntheticArt();
  const Art pristine = art;
  const Bitmap six = ExpectedFace(pristine, Card(2, 6));
  const Bitmap nine = ExpectedFace(pristine, Card(2, 9));

  // Starts at a run's width, so the single card has to shrink the picture to 55 and the run after
  // it has to widen it again.
  Bitmap tempPic(69, 80, clRed);
  ComposeCarriedImage(art, tempPic, Card(2, 9), Card(2, 9));
  EXPECT_TRUE(tempPic == nine);

  ComposeCarriedImage(art, tempPic, Card(2, 6), Card(2, 9));
  ASSERT_EQ(tempPic.Width(), 69);
  ASSERT_EQ(tempPic.Height(), 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 69; ++x) {
      // The bottom card gives its first 14 columns, then the top card follows whole: 14 + 55 = 69.
      // Column 14 is column 0 of the nine, column 68 its column 54.
      const Rgb expected = x < 14 ? six.Pixel(x, y) : nine.Pixel(x - 14, y);
      ASSERT_EQ(tempPic.Pixel(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tarvine
