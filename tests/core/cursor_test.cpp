// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's places and moves, the click point it acts at, and the frame around the
// place it stands on.
#include "core/layout/cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/drawing/cursor_frame.h"
#include "core/drawing/table.h"
#include "core/layout/geometry.h"
#include "core/layout/places.h"
#include "core/layout/pointer.h"
#include "support/random_player.h"

namespace tarvine {
namespace {

using M = CursorMove;

// Checks where the keyboard cursor may stand, how it moves and what is framed around it. A Place
// is a column and a row: columns 1 to 4 form the grid, and in column 5 the row is the number of a
// reserve card. Places lists the valid ones through IsCursorPlace, and other tests compare tables
// of moves. One test plays random steps on a drawn table to hold the bounds against real pixels.
struct MoveCase {
  Place from;
  CursorMove move;
  int reserve;
  Place to;
};

TEST(Cursor, MovesBetweenThePlacesAndNeverOffTheTable) {
  const MoveCase cases[] = {
      // Across the columns, at the same height; the buttons' slots are not places, so the top
      // row goes from court pile to court pile and back.
      {{2, 2}, M::Left, 16, {1, 2}},
      {{1, 3}, M::Right, 16, {2, 3}},
      {{1, 1}, M::Right, 16, {4, 1}},
      {{4, 1}, M::Left, 16, {1, 1}},
      {{1, 1}, M::Left, 16, {1, 1}},
      {{4, 1}, M::Left, 0, {1, 1}},
      {{3, 4}, M::Right, 16, {4, 4}},
      {{1, 2}, M::Left, 16, {1, 2}},
      // Into the reserve at the card beside the row, its last where it is shorter.
      {{4, 1}, M::Right, 16, {5, 3}},
      {{4, 2}, M::Right, 16, {5, 8}},
      {{4, 3}, M::Right, 16, {5, 12}},
      {{4, 4}, M::Right, 16, {5, 16}},
      {{4, 4}, M::Right, 5, {5, 5}},
      {{4, 3}, M::Right, 1, {5, 1}},
      {{4, 2}, M::Right, 0, {4, 2}},
      // Out of the reserve at the row beside the card.
      {{5, 1}, M::Left, 16, {4, 1}},
      {{5, 5}, M::Left, 16, {4, 1}},
      {{5, 6}, M::Left, 16, {4, 2}},
      {{5, 16}, M::Left, 16, {4, 4}},
      {{5, 7}, M::Right, 16, {5, 7}},
      // Up and down the rows and the reserve's cards.
      {{1, 2}, M::Up, 16, {1, 1}},
      {{1, 1}, M::Up, 16, {1, 1}},
      {{2, 2}, M::Up, 16, {2, 2}},
      {{3, 3}, M::Down, 16, {3, 4}},
      {{4, 4}, M::Down, 16, {4, 4}},
      {{5, 3}, M::Up, 16, {5, 2}},
      {{5, 1}, M::Up, 16, {5, 1}},
      {{5, 9}, M::Down, 16, {5, 10}},
      {{5, 9}, M::Down, 9, {5, 9}},
      // The first and last place of the column.
      {{1, 3}, M::Home, 16, {1, 1}},
      {{3, 4}, M::Home, 16, {3, 2}},
      {{2, 2}, M::End, 16, {2, 4}},
      {{4, 1}, M::End, 16, {4, 4}},
      {{5, 9}, M::Home, 16, {5, 1}},
      {{5, 2}, M::End, 7, {5, 7}},
      {{5, 7}, M::End, 7, {5, 7}},
  };
  for (const MoveCase& c : cases) {
    const Place to = MoveCursor(c.from, c.move, c.reserve);
    EXPECT_EQ(to, c.to) << "from (" << c.from.Column << ", " << c.from.Row << "), move "
                        << static_cast<int>(c.move) << ", reserve " << c.reserve << ": got ("
                        << to.Column << ", " << to.Row << ")";
  }
}

// Every place, for a reserve of this many cards.
std::vector<Place> Places(int reserve) {
  std::vector<Place> places;
  for (std::int16_t col = 1; col <= 5; ++col) {
    // Trying 16 rows in the grid columns as well would show up a row beyond 4 that passed as a
    // place.
    for (std::int16_t row = 1; row <= 16; ++row) {
      if (IsCursorPlace({col, row}, reserve)) places.push_back({col, row});
    }
  }
  return places;
}

TEST(Cursor, EveryMoveLandsOnAPlaceAndLeftUndoesRightFromTheGrid) {
  for (int reserve : {0, 1, 7, 16}) {
    const std::vector<Place> places = Places(reserve);
    // Columns 1 and 4 have four places and columns 2 and 3 have three, 14 in all; the reserve adds
    // one for each card.
    EXPECT_EQ(places.size(), 14u + static_cast<std::size_t>(reserve));
    for (const Place from : places) {
      for (CursorMove move : {M::Left, M::Right, M::Up, M::Down, M::Home, M::End}) {
        EXPECT_TRUE(IsCursorPlace(MoveCursor(from, move, reserve), reserve));
      }
    }
  }
  // The reverse need not hold: card 5 goes Left to row 1, and Right from there to card 3.
  for (std::int16_t row = 1; row <= 4; ++row) {
    const Place pile{4, row};
    EXPECT_EQ(MoveCursor(MoveCursor(pile, M::Right, 16), M::Left, 16), pile) << row;
  }
}

struct SettleCase {
  Place at;
  int reserve;
  Place kept;
};

// A card that is gone gives way to the last one left, 16 to 10; with none left the cursor goes to
// the row beside it, from card 12 to row 3.
TEST(Cursor, StaysOnTheTableWhenTheReserveShrinks) {
  const SettleCase cases[] = {
      {{5, 16}, 10, {5, 10}}, {{5, 3}, 10, {5, 3}}, {{5, 10}, 10, {5, 10}},
      {{5, 12}, 0, {4, 3}},   {{5, 1}, 0, {4, 1}},  {{2, 3}, 0, {2, 3}},
  };
  for (const SettleCase& c : cases) {
    EXPECT_EQ(SettleCursor(c.at, c.reserve), c.kept) << c.at.Column << ", " << c.at.Row;
  }
}

TEST(Cursor, ActsWhereAClickFindsItsPlace) {
  for (int width : {geometry::MinClientWidth, geometry::InitialClientWidth, 1000}) {
    for (int reserve : {1, 9, 16}) {
      for (const Place place : Places(reserve)) {
        // PlacePoint is not told the reserve's size, so the point for card 5 must hit that card
        // whether 9 or 16 are laid out.
        const ClientPoint at = PlacePoint(width, place);
        std::int16_t col = 0;
        std::int16_t row = 0;
        GetPileCoordinates(at.X, at.Y, width, static_cast<std::int16_t>(reserve), false, col, row);
        EXPECT_EQ((Place{col, row}), place) << "width " << width << ", reserve " << reserve;
      }
    }
  }
}

// The frame goes round every pixel a place's drawing lays on the table and keeps off the other
// places' cards; the carried image's corner leaves the top card's corner in sight.
TEST(Cursor, FramesWhatThePlaceShows) {
  constexpr int kWidth = geometry::InitialClientWidth;
  Art art = LoadBuiltinArt();
  Table table(art);
  table.Resize(kWidth, geometry::InitialClientHeight, geometry::InitialClientHeight - 21);
  RandomPlayer player(77);
  Game game;
  game.Rng.SetState(4242);
  // Passes the game's redraw calls on to the table, so that Base follows the piles as the steps go
  // on.
  struct Drawing : WindowEffects {
    Table& table;
    Game& game;
    Drawing(Table& t, Game& g) : table(t), game(g) {}
    void UpdatePile(std::int16_t col, std::int16_t row) override {
      table.UpdatePile(game, col, row);
    }
    void ArenaUpdate() override { table.ArenaUpdate(game); }
    void PortraitSwap(int) override {}
    void ComposeCarriedImage(const TCard&, const TCard&) override {}
  } drawing(table, game);
  Deal(game, drawing);
  for (int step = 0; step < 600; ++step) {
    player.Step(game, drawing);
    if (game.Window.TempPicVisible) continue;
    for (std::int16_t col = 1; col <= 4; ++col) {
      for (std::int16_t row = 1; row <= 4; ++row) {
        if (!IsGridPile(col, row)) continue;
        const Rect cell = geometry::PileArea(kWidth, col, row);
        const Rect bounds = PlaceBounds(game, kWidth, {col, row});
        for (int y = cell.top; y < cell.bottom; ++y) {
          for (int x = cell.left; x < cell.right; ++x) {
            const bool inside =
                x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
            // Anything but clGreen counts as drawn and must lie inside the bounds. ASSERT ends the
            // test at the first stray pixel instead of reporting thousands.
            ASSERT_TRUE(inside || table.Base.Pixel(x, y) == clGreen)
                << "step " << step << ", pile (" << col << ", " << row << ") draws at (" << x
                << ", " << y << ")";
          }
        }
        const Rect frame = CursorFrame(game, kWidth, {col, row});
        EXPECT_EQ(frame.Width(), bounds.Width() + 2 * kCursorRing);
        EXPECT_LE(frame.right, geometry::PileLeft(kWidth, col + 1));
        const ClientPoint corner = CarriedImageCorner(game, kWidth, {col, row});
        // The top card's left edge is taken as bounds.right - kFaceWidth, so at least 20 pixels of
        // its width and 24 of its height stay uncovered at that corner.
        EXPECT_GE(corner.X, bounds.right - kFaceWidth + 20);
        EXPECT_GE(corner.Y, bounds.top + 24);
      }
    }
  }
}

// Reserve cards lie 18 pixels apart: card 2 shows the band from 20 to 38 before card 3 covers it,
// and the last of the five, at 20 + 3 * 18 = 74, shows its full height of 80. The frame adds 2
// pixels on each side.
TEST(Cursor, FramesTheVisiblePartOfAReserveCard) {
  Game game;
  game.ReserveCount = 5;
  constexpr int kWidth = geometry::InitialClientWidth;
  const int left = geometry::ReserveLeft(kWidth);
  EXPECT_EQ(PlaceBounds(game, kWidth, {5, 2}), (Rect{left, 20, left + kFaceWidth, 38}));
  EXPECT_EQ(PlaceBounds(game, kWidth, {5, 5}), (Rect{left, 74, left + kFaceWidth, 154}));
  EXPECT_EQ(CursorFrame(game, kWidth, {5, 2}), (Rect{left - 2, 18, left + kFaceWidth + 2, 40}));
  // Below the card's visible band.
  EXPECT_GE(CarriedImageCorner(game, kWidth, {5, 2}).Y, 38);
}

}  // namespace
}  // namespace tarvine
