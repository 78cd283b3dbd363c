// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/faces.h"
#include "synthetic_art.h"

namespace tarvine {
namespace {

using testing::SyntheticArt;

// The tests draw single piles, the reserve or the whole table into Base and compare the bitmap
// with one built here from simple fills and pastes. Base is first filled with noise, so a drawing
// that spills out of its area or leaves part of it unerased shows up. Expected results are lists
// of pieces at offsets from a pile's corner, which Expected() paints in order over the same noise.
// Positions are written out as numbers for the two client widths the suite runs at, so the
// expected side does not use the layout code.
constexpr int kClientHeight = 408;
// Resize paints green only above this row; the 21 rows from 387 to 407 stay white.
constexpr int kTableHeight = 387;

// What lies in Base before a drawing, so that every pixel a drawing leaves alone shows.
Rgb Noise(int x, int y) {
  // Blue is 77 throughout, so noise can't be mistaken for the black, white or green that the
  // drawing uses. The remainders keep red and green within a byte: pixel (300, 250) is {49, 9,
  // 77}.
  return {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241), 77};
}

// Card numbers map straight to suit and rank without a shuffle, and every pile is at its defaults,
// so a test sets only the pile or reserve it draws.
Game GameWithCards() {
  Game game;
  for (int s = 1; s <= 4; ++s) {
    for (int r = 1; r <= 13; ++r) {
      game.CardTable[CardNumber(s, r)] = {static_cast<std::uint8_t>(s),
                                          static_cast<std::uint8_t>(r)};
    }
  }
  for (auto& column : game.Arena) {
    for (TPile& pile : column) pile = TPile{};
  }
  return game;
}

// A statement of what should be drawn: pieces at offsets from a pile's or the reserve's corner.
struct Piece {
  enum Kind { Back, Face, Outline } kind;
  int dx = 0;
  int dy = 0;
  // Read only for a Face piece.
  CardRef card = 0;
};

Piece BackAt(int dx, int dy) { return {Piece::Back, dx, dy}; }
Piece FaceAt(CardRef card, int dx, int dy) { return {Piece::Face, dx, dy, card}; }
Piece OutlineAt() { return {Piece::Outline}; }

class TableTest : public ::testing::TestWithParam<int> {
 protected:
  // Table is built on art, so art must be declared before it: members are initialised in the order
  // they are declared. Resize comes before the noise because it gives Base its size and paints it.
  TableTest() : game(GameWithCards()), art(SyntheticArt()), faces(SyntheticArt()), table(art) {
    table.Resize(cw(), kClientHeight, kTableHeight);
    FillNoise(table.Base);
  }

  int cw() const { return GetParam(); }

  static void FillNoise(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, Noise(x, y));
    }
  }
  // Right and bottom are exclusive, as in the rectangles used throughout these tests.
  static void Fill(Bitmap& bitmap, int left, int top, int right, int bottom, Rgb colour) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) bitmap.SetPixel(x, y, colour);
    }
  }
  static void Paste(Bitmap& bitmap, int left, int top, const Bitmap& picture, Rect within) {
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const int bx = left + x, by = top + y;
        // Pixels outside the limit are skipped one by one, so a piece that crosses the edge is
        // cut, not moved or dropped.
        if (bx >= within.left && bx < within.right && by >= within.top && by < within.bottom) {
          bitmap.SetPixel(bx, by, picture.Pixel(x, y));
        }
      }
    }
  }

  // Base as it should look: noise, the erased area green, then the pieces in order, at offsets
  // from the erased area's corner, each cut to `within`.
  Bitmap Expected(Rect erased, const std::vector<Piece>& pieces, Rect within = kEverywhere) {
    Bitmap expected(cw(), kClientHeight);
    FillNoise(expected);
    Fill(expected, erased.left, erased.top, erased.right, erased.bottom, clGreen);
    // Order matters: a later piece covers the earlier ones, as the cards in a pile do.
    for (const Piece& piece : pieces) {
      const int x = erased.left + piece.dx, y = erased.top + piece.dy;
      switch (piece.kind) {
        case Piece::Back:
          Paste(expected, x, y, art.FaceImage, within);
          break;
        case Piece::Face:
          Paste(expected, x, y, GetBitmap(faces, game.Card(piece.card)), within);
          break;
        case Piece::Outline:
          // A black block of 69 by 80 with green filled in one pixel further inside leaves a frame
          // one pixel wide. It is not cut, since it fits within a cell of 74 by 85.
          Fill(expected, x, y, x + 69, y + 80, clBlack);
          Fill(expected, x + 1, y + 1, x + 68, y + 79, clGreen);
          break;
      }
    }
    return expected;
  }

  // A grid pile's area: its cell, and in the bottom row the row below it too, which a run of
  // twelve or thirteen cards reaches.
  Rect PileArea(int col, int row) const {
    // The top card of a twelve-card run is last drawn 19 across and 6 down. 19 + 55 = 74 fits the
    // width, but 6 + 80 = 86 is one row more than the cell's 85. Rows 1 to 3 cut that line off,
    // because the next cell starts there: 5 + 85 = 90.
    return {PileLeft(col), PileTop(row), PileLeft(col) + 74, PileTop(row) + (row < 4 ? 85 : 86)};
  }

  int PileLeft(int col) const {
    // Columns are 80 pixels apart at 401 and 74 at 370. Any width other than 401 gets the second
    // set, so a new width in the suite needs its own numbers here and in ReserveLeft.
    const std::array<int, 4> at401{8, 88, 168, 248}, at370{2, 76, 150, 224};
    return (cw() == 401 ? at401 : at370)[static_cast<std::size_t>(col - 1)];
  }
  static int PileTop(int row) {
    return std::array{5, 90, 175, 260}[static_cast<std::size_t>(row - 1)];
  }
  // The reserve starts 65 pixels from the right edge at both widths: 401 - 336 = 370 - 305 = 65.
  int ReserveLeft() const { return cw() == 401 ? 336 : 305; }

  void SetReserve(int count) {
    game.ReserveCount = static_cast<std::int16_t>(count);
    // Deck is filled from index 1. The numbers run from 49 down to 4 for sixteen cards, all
    // different and all valid cards.
    for (int i = 1; i <= count; ++i) game.Deck[i] = static_cast<CardRef>(52 - 3 * i);
  }

  Game game;
  Art art;
  Art faces;  // a second set of pictures, so that expected faces do not share the working one
  Table table;
};

// StackIndex counts from 1, so Stack(4, true) shows the fourth card listed, the Queen of suit 4.
TPile Stack(int stackIndex, bool faceUp) {
  TPile pile;
  pile.Empty = false;
  pile.IsStack = true;
  pile.FaceUp = faceUp;
  pile.StackIndex = static_cast<std::int8_t>(stackIndex);
  pile.StackCards = {{CardNumber(1, 4), CardNumber(2, 9), CardNumber(3, 1), CardNumber(4, 12),
                      CardNumber(1, 13), CardNumber(2, 2)}};
  return pile;
}

// A run stores only its two ends; the cards between them are implied by the ranks.
TPile Run(CardRef bottom, CardRef top) {
  TPile pile;
  pile.Empty = false;
  pile.BottomCard = bottom;
  pile.TopCard = top;
  return pile;
}

// Relies on a default TPile being empty.
TPile EmptySlot(bool outlined) {
  TPile pile;
  pile.Outlined = outlined;
  return pile;
}

struct PileCase {
  std::string name;
  TPile pile;
  std::vector<Piece> pieces;
};

// Pieces are listed from the bottom up. A stack on card n, short of its last, shows 7 - n backs,
// and back k lies k / 2 pixels right and down, rounded down: 0, 1, 1, 2, 2, 3. A run draws its
// bottom card once, then its top card once for every card in the run, copy k at 13 + k / 2 across
// and k / 2 down. From 2 to King that is twelve copies, the last at 19, 6. A single card is drawn
// once.
const std::vector<PileCase>& PileCases() {
  const CardRef king = CardNumber(3, 13);
  static const std::vector<PileCase> cases{
      {"fresh stack: six stepped backs and its face to their right",
       Stack(1, true),
       {BackAt(0, 0), BackAt(1, 1), BackAt(1, 1), BackAt(2, 2), BackAt(2, 2), BackAt(3, 3),
        FaceAt(CardNumber(1, 4), 13, 0)}},
      {"face-down stack on its second card: five backs, no face",
       Stack(2, false),
       {BackAt(0, 0), BackAt(1, 1), BackAt(1, 1), BackAt(2, 2), BackAt(2, 2)}},
      {"stack on its fourth card",
       Stack(4, true),
       {BackAt(0, 0), BackAt(1, 1), BackAt(1, 1), FaceAt(CardNumber(4, 12), 13, 0)}},
      {"last card face up over its outline",
       Stack(6, true),
       {OutlineAt(), FaceAt(CardNumber(2, 2), 0, 0)}},
      {"last card face down over its outline", Stack(6, false), {OutlineAt(), BackAt(0, 0)}},
      {"empty outlined slot", EmptySlot(true), {OutlineAt()}},
      {"button slot", EmptySlot(false), {}},
      {"2 to King: the King twelve times",
       Run(CardNumber(3, 2), king),
       {FaceAt(CardNumber(3, 2), 0, 0), FaceAt(king, 13, 0), FaceAt(king, 14, 1),
        FaceAt(king, 14, 1), FaceAt(king, 15, 2), FaceAt(king, 15, 2), FaceAt(king, 16, 3),
        FaceAt(king, 16, 3), FaceAt(king, 17, 4), FaceAt(king, 17, 4), FaceAt(king, 18, 5),
        FaceAt(king, 18, 5), FaceAt(king, 19, 6)}},
      {"5 and 6",
       Run(CardNumber(2, 5), CardNumber(2, 6)),
       {FaceAt(CardNumber(2, 5), 0, 0), FaceAt(CardNumber(2, 6), 13, 0),
        FaceAt(CardNumber(2, 6), 14, 1)}},
      {"single card", Run(CardNumber(4, 7), CardNumber(4, 7)), {FaceAt(CardNumber(4, 7), 0, 0)}},
  };
  return cases;
}

TEST_P(TableTest, UpdatePileErasesItsAreaAndDrawsThePileInIt) {
  for (const PileCase& c : PileCases()) {
    for (int col = 1; col <= 4; ++col) {
      for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << col << "," << row);
        // The noise is laid again for every cell, or the previous drawing would still be in Base.
        FillNoise(table.Base);
        game.Pile(col, row) = c.pile;
        table.UpdatePile(game, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
        const Rect area = PileArea(col, row);
        // The area serves both as what is erased and as the limit, so a long run must be cut at
        // the cell's edge.
        ASSERT_TRUE(table.Base == Expected(area, c.pieces, area));
        EXPECT_EQ(table.BaseCanvas().penColor, clBlack);
        // Back to the default, so that each cell is drawn with every other pile empty.
        game.Pile(col, row) = TPile{};
      }
    }
  }
}

TEST_P(TableTest, ReserveCardsOverlapInEighteenPixelStepsDownTheRightEdge) {
  for (const int count : {0, 1, 7, 16}) {
    SCOPED_TRACE(::testing::Message() << count << " reserve cards");
    FillNoise(table.Base);
    SetReserve(count);
    std::vector<Piece> pieces;
    // Card i starts at 2 + 18 * (i - 1), so the sixteenth covers rows 272 to 351 and ends exactly
    // where the erased area does.
    for (int i = 1; i <= count; ++i) pieces.push_back(FaceAt(game.Deck[i], 0, 18 * (i - 1)));
    table.UpdatePile(game, 5, 1);
    ASSERT_TRUE(table.Base == Expected({ReserveLeft(), 2, ReserveLeft() + 56, 352}, pieces));
    EXPECT_EQ(table.BaseCanvas().penColor, clBlack);
    EXPECT_EQ(table.BaseCanvas().penMode, PenMode::Copy);

    const Bitmap drawn = table.Base;
    // Fresh noise makes the second call do all the drawing itself; without it, a call that did
    // nothing would pass.
    FillNoise(table.Base);
    table.UpdatePile(game, 9, 0);
    EXPECT_TRUE(table.Base == drawn) << "any column from 5 on is the reserve, whatever the row";
  }
  // The sixteenth card's bottom row is the last row of the reserve area.
  EXPECT_EQ(table.Base.Pixel(ReserveLeft() + 20, 351), clBlack);
  EXPECT_EQ(table.Base.Pixel(ReserveLeft() + 20, 352), Noise(ReserveLeft() + 20, 352));
}

// The top is 2 + 18 * (sourceRow - 1). The bottom is 18 rows further for each carried card, unless
// the run includes the last card, which counts with its full 80 rows. Cards 3 to 5 of 10 give 38
// to 38 + 54 = 92; cards 8 to 10 of 10 end at 164 + 80 = 244.
struct MarkCase {
  std::int16_t sourceRow;
  std::int32_t moveCount;
  int reserveCount;
  int top;
  int bottom;  // exclusive
};

TEST_P(TableTest, ACarriedReserveRunIsMarkedInverseGreen) {
  const MarkCase cases[] = {
      {3, 3, 10, 38, 92},    // cards 3 to 5: the mark ends where card 6 begins
      {8, 3, 10, 128, 244},  // cards 8 to 10: the last card whole
      {8, 2, 10, 128, 164}, {1, 1, 1, 2, 82}, {16, 1, 16, 272, 352},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cards " << c.sourceRow << " to "
                                      << c.sourceRow + c.moveCount - 1 << " of " << c.reserveCount);
    SetReserve(c.reserveCount);
    game.SourceCol = 5;
    game.SourceRow = c.sourceRow;
    game.MoveCount = c.moveCount;
    // Drawn first with nothing carried, as the picture to which the mark is then applied.
    game.Window.TempPicVisible = false;
    table.UpdatePile(game, 5, 1);
    const Bitmap plain = table.Base;

    game.Window.TempPicVisible = true;
    table.UpdatePile(game, 5, 1);
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < cw(); ++x) {
        const Rgb p = plain.Pixel(x, y);
        const bool inside = x >= ReserveLeft() && x < cw() - 10 && y >= c.top && y < c.bottom;
        // The mark is NOT (pixel XOR green). Green is {0, 128, 0}, so only the green channel needs
        // the XOR: black turns to {255, 127, 255}, white to green and green to white.
        const Rgb expected =
            inside ? Rgb{static_cast<std::uint8_t>(~p.r), static_cast<std::uint8_t>(~(p.g ^ 128)),
                         static_cast<std::uint8_t>(~p.b)}
                   : p;
        ASSERT_EQ(table.Base.Pixel(x, y), expected) << x << "," << y;
      }
    }
    EXPECT_EQ(table.BaseCanvas().penColor, clBlack);
    // The mark leaves the pen in this mode, so the next case's plain drawing starts from it.
    EXPECT_EQ(table.BaseCanvas().penMode, PenMode::NotXor);
  }

  // The colours on a card's top edge: green corner, black border, white ground.
  const int x = ReserveLeft(), y = 38;
  // SourceCol and TempPicVisible still hold their values from the loop, so the mark is on; card
  // 3's top edge lies at 2 + 36 = 38.
  SetReserve(10);
  game.SourceRow = 3;
  game.MoveCount = 3;
  table.UpdatePile(game, 5, 1);
  EXPECT_EQ(table.Base.Pixel(x, y), clWhite);
  EXPECT_EQ(table.Base.Pixel(x + 20, y), (Rgb{255, 127, 255}));
  EXPECT_EQ(table.Base.Pixel(x + 20, y + 5), clGreen);
}

TEST_P(TableTest, NoMarkUnlessCarriedFromTheReserve) {
  SetReserve(10);
  game.SourceRow = 3;
  game.MoveCount = 3;
  game.SourceCol = 5;
  game.Window.TempPicVisible = false;
  table.UpdatePile(game, 5, 1);
  const Bitmap plain = table.Base;
  // Only the source column differs from a case that would be marked; row, count and the visible
  // carried picture stay as they are.
  game.SourceCol = 1;
  game.Window.TempPicVisible = true;
  table.UpdatePile(game, 5, 1);
  EXPECT_TRUE(table.Base == plain);
}

TEST_P(TableTest, ArenaUpdateErasesEveryPilesAreaAndTheReserve) {
  // Starts from the noise the fixture laid, so whatever ArenaUpdate does not erase must still be
  // noise.
  Bitmap expected = table.Base;
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      const Rect area = PileArea(col, row);
      Fill(expected, area.left, area.top, area.right, area.bottom, clGreen);
    }
  }
  Fill(expected, ReserveLeft(), 2, ReserveLeft() + 56, 352, clGreen);
  table.ArenaUpdate(game);
  EXPECT_TRUE(table.Base == expected);
  // At the narrowest width the cells touch; at 401 a gap of noise stays between them.
  const int gapX = PileLeft(1) + 74;
  EXPECT_EQ(table.Base.Pixel(gapX, 50) == clGreen, cw() == 370);
}

// A pile that has held a run of twelve or thirteen cards, whose top card reaches one pixel below
// its cell, is drawn again as it changes; at every grid row and beside neighbours that draw on
// their own cell's edge, the table must then be what a fresh drawing of the same state gives:
// no line of the long run left under the pile, none drawn over the pile below.
TEST_P(TableTest, APileThatHeldALongRunIsRedrawnAsAFreshDrawingShowsIt) {
  struct Change {
    std::string name;
    TPile from, to;
  };
  // Each change goes from a run of twelve or more cards, 86 rows high, to something no higher than
  // a cell. Even 2 to Jack, ten cards, ends at 5 + 80 = 85.
  const std::vector<Change> changes{
      {"Ace to Queen, then the suit cleared", tarvine::Run(CardNumber(1, 1), CardNumber(1, 12)),
       EmptySlot(true)},
      {"Ace to King, then its Ace alone", tarvine::Run(CardNumber(2, 1), CardNumber(2, 13)),
       tarvine::Run(CardNumber(2, 1), CardNumber(2, 1))},
      {"2 to King, then 2 to Jack", tarvine::Run(CardNumber(4, 2), CardNumber(4, 13)),
       tarvine::Run(CardNumber(4, 2), CardNumber(4, 11))},
  };
  for (const Change& change : changes) {
    for (int col = 1; col <= 4; ++col) {
      for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(::testing::Message() << change.name << " at " << col << "," << row);
        // Every other pile holds one card, whose frame lies on its cell's top edge.
        for (int c = 1; c <= 4; ++c) {
          // Run needs its namespace here because the test class inherits a member function of the
          // same name from googletest, which would be found first.
          for (int r = 1; r <= 4; ++r)
            game.Pile(c, r) = tarvine::Run(CardNumber(3, 4 + r), CardNumber(3, 4 + r));
        }
        // The drawn and the fresh table each have their own pictures, so nothing one drawing
        // leaves in them can reach the other.
        Art drawnArt = SyntheticArt();
        Table drawn(drawnArt);
        drawn.Resize(cw(), kClientHeight, kTableHeight);
        drawn.ArenaUpdate(game);
        const auto col16 = static_cast<std::int16_t>(col), row16 = static_cast<std::int16_t>(row);
        // The same table goes through both states with only this pile updated. The second pass
        // shows whether any of the long run is left behind, or whether clearing it damaged the
        // pile below.
        for (const TPile& state : {change.from, change.to}) {
          game.Pile(col, row) = state;
          drawn.UpdatePile(game, col16, row16);
          Art freshArt = SyntheticArt();
          Table fresh(freshArt);
          fresh.Resize(cw(), kClientHeight, kTableHeight);
          fresh.ArenaUpdate(game);
          ASSERT_TRUE(drawn.Base == fresh.Base);
        }
      }
    }
  }
}

TEST_P(TableTest, ResizeTakesTheClientSizeAndTurnsTheTableAreaGreen) {
  Art other = SyntheticArt();
  // A new table is used because the fixture's own was covered with noise after its Resize.
  Table fresh(other);
  fresh.Resize(cw(), kClientHeight, kTableHeight);
  ASSERT_EQ(fresh.Base.Width(), cw());
  ASSERT_EQ(fresh.Base.Height(), kClientHeight);
  Bitmap expected(cw(), kClientHeight, clWhite);
  Fill(expected, 0, 0, cw(), kTableHeight, clGreen);
  EXPECT_TRUE(fresh.Base == expected);
  EXPECT_EQ(fresh.BaseCanvas().brushColor, clGreen);
}

INSTANTIATE_TEST_SUITE_P(ClientWidths, TableTest, ::testing::Values(401, 370));

}  // namespace
}  // namespace tarvine
