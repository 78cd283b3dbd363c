// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "model_fixture.h"
#include "support/dump.h"

namespace tarvine {
namespace {

using Calls = std::vector<std::string>;

// Picks cards up from grid piles and from the reserve, and checks the state that PickCard leaves
// behind: the carried run, the source pile, the floating image, the buttons and the calls to the
// window. The table-driven tests restore a saved game before each row, since every successful pick
// changes it. The last two tests turn to positions without a pile, where the game must stay
// exactly as it was.
class PickCardTest : public ModelTest {};

TEST_F(PickCardTest, GridPilesGiveTheirRunOrCurrentCard) {
  struct Case {
    const char* what;
    int col, row;
    // Prepares the pile for one row; it takes the fixture as a parameter because a lambda turned
    // into a function pointer cannot capture it.
    void (*setUp)(PickCardTest&);
    bool carried;
    std::string bottom, top;  // the run carried, when carried
    int width;
    bool emptyAfter, faceUpAfter;
    Calls calls;
  };
  const Case cases[] = {
      {"empty build pile",
       1,
       2,
       [](PickCardTest&) {},
       false,
       "",
       "",
       55,
       true,
       true,
       {"Compose AS AS"}},
      {"used-up stack",
       3,
       3,
       [](PickCardTest& t) { t.UseUpStack(3, 3); },
       false,
       "",
       "",
       55,
       true,
       true,
       {"Compose AS AS"}},
      {"build pile 4H-9H",
       4,
       3,
       [](PickCardTest& t) { t.SetRun(4, 3, H, 4, 9); },
       true,
       "4H",
       "9H",
       69,
       true,
       true,
       {"UpdatePile 4 3", "Compose 4H 9H"}},
      {"court pile JC-KC",
       1,
       1,
       [](PickCardTest& t) { t.SetRun(1, 1, C, 11, 13); },
       true,
       "JC",
       "KC",
       69,
       true,
       true,
       {"UpdatePile 1 1", "Compose JC KC"}},
      {"single card on a build pile",
       1,
       4,
       [](PickCardTest& t) { t.SetRun(1, 4, D, 7, 7); },
       true,
       "7D",
       "7D",
       55,
       true,
       true,
       {"UpdatePile 1 4", "Compose 7D 7D"}},
      {"stack on slot 3",
       2,
       3,
       [](PickCardTest& t) {
         // Below the last slot the stack still has cards, so after the pick it is not empty but
         // lies face down, with StackIndex still at 3.
         t.SetStack(2, 3, 3, {S, 12});
       },
       true,
       "QS",
       "QS",
       55,
       false,
       false,
       {"UpdatePile 2 3", "Compose QS QS"}},
      {"stack on slot 6",
       3,
       2,
       [](PickCardTest& t) {
         // Slot 6 is the last one: taking its card leaves the pile empty, and it stays face up.
         t.SetStack(3, 2, 6, {H, 2});
       },
       true,
       "2H",
       "2H",
       55,
       true,
       true,
       {"UpdatePile 3 2", "Compose 2H 2H"}},
      {"face-down stack card",
       2,
       4,
       [](PickCardTest& t) {
         // A pick on a face-down card turns it up and carries nothing. The image is composed all
         // the same, from the ace of spades that the deal left as the moving card.
         t.SetStack(2, 4, 2, {D, 5});
         t.game.Pile(2, 4).FaceUp = false;
       },
       false,
       "",
       "",
       55,
       false,
       true,
       {"UpdatePile 2 4", "Compose AS AS"}},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickCardTest& t = *this;
    t.game = dealt;
    c.setUp(t);
    // Saved after the set-up, since SourceCopy must equal the pile as it was just before the pick.
    const TPile before = t.game.Pile(c.col, c.row);
    t.window.calls.clear();

    t.Pick(c.col, c.row);
    SCOPED_TRACE(Dump(t.game));
    const WindowState& w = t.game.Window;
    EXPECT_EQ(w.TempPicVisible, c.carried);
    // Dealing and dragging are blocked exactly while a card is carried.
    EXPECT_EQ(w.DealButtonEnabled, !c.carried);
    EXPECT_EQ(w.DragCardsEnabled, !c.carried);
    EXPECT_EQ(t.game.SourceCol, c.col);
    EXPECT_EQ(t.game.SourceRow, c.row);
    EXPECT_EQ(t.game.SourceCopy, before);
    // On a grid pile the count is 1 even for a run such as 4H-9H; the reserve test below counts
    // each card.
    EXPECT_EQ(t.game.MoveCount, c.carried ? 1 : 0);
    if (c.carried) {
      EXPECT_EQ(CardName(t.CardAt(t.game.MoveBottom)), c.bottom);
      EXPECT_EQ(CardName(t.CardAt(t.game.MoveTop)), c.top);
    }
    // One card is 55 wide, a run 69. When nothing is carried the width must still be 55.
    EXPECT_EQ(w.TempPicWidth, c.width);
    EXPECT_EQ(w.TempPicHeight, 80);
    const TPile& after = t.game.Pile(c.col, c.row);
    EXPECT_EQ(after.Empty, c.emptyAfter);
    EXPECT_EQ(after.FaceUp, c.faceUpAfter);
    EXPECT_EQ(after.StackIndex, before.StackIndex);
    EXPECT_EQ(t.window.calls, c.calls);
  }
}

TEST_F(PickCardTest, ReserveRunsContinueInSuitAndRankButStopAtTheEnd) {
  struct Case {
    int row;
    std::string bottom, top;
    int count;
  };
  // The run of hearts breaks at 5H because 9H is not the next rank, and 9H and 2C end theirs by
  // the change of suit. Rows 6 and 7 lie at the end of the reserve.
  SetReserve({{H, 3}, {H, 4}, {H, 5}, {H, 9}, {C, 2}, {D, 4}, {D, 5}});
  game.Deck[8] = Ref({D, 6});  // beyond the reserve's end: never part of a run
  const Case cases[] = {
      {1, "3H", "5H", 3}, {2, "4H", "5H", 2}, {3, "5H", "5H", 1}, {4, "9H", "9H", 1},
      {5, "2C", "2C", 1}, {6, "4D", "5D", 2}, {7, "5D", "5D", 1},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    game = dealt;
    window.calls.clear();
    // The run starts at the card picked and goes on to higher rows: row 2 gives 4H-5H and leaves
    // 3H behind.
    Pick(5, c.row);
    EXPECT_TRUE(game.Window.TempPicVisible);
    EXPECT_EQ(game.MoveCount, c.count);
    EXPECT_EQ(CardName(CardAt(game.MoveBottom)), c.bottom);
    EXPECT_EQ(CardName(CardAt(game.MoveTop)), c.top);
    EXPECT_EQ(game.Window.TempPicWidth, c.count == 1 ? 55 : 69);
    // Picking from the reserve removes nothing from Deck yet; the cards and their count stay as
    // they were.
    EXPECT_EQ(game.Deck, dealt.Deck);
    EXPECT_EQ(game.ReserveCount, 7);
    EXPECT_EQ(window.calls, (Calls{"UpdatePile 5 " + std::to_string(c.row),
                                   "Compose " + c.bottom + " " + c.top}));
  }
}

TEST_F(PickCardTest, TheImageIsCentredWithItsPresentSizeAndKeptOnTheTableOnlyFromTheReserve) {
  struct Case {
    int col, row;
    std::int16_t x, y, widthBefore;
    std::int16_t left, top;
  };
  // Client area 401 x 408 with a status line 21 high: the table ends at y = 387. Reserve row 1
  // carries a run (an image 69 wide), row 2 a single card (55 wide); the image is kept inside
  // with the width it will have.
  const Case cases[] = {
      {5, 1, 200, 150, 55, 173, 110},  // inside: only centred
      {5, 2, 390, 150, 55, 345, 110},  // right edge one pixel inside
      {5, 1, 390, 150, 55, 331, 110},  // a run's wider image, right edge one pixel inside
      {5, 2, 380, 150, 69, 345, 110},  // a single card after a run, kept in by its own width
      {5, 1, 200, 150, 69, 166, 110},  // centred with the previous, wider image
      {5, 1, 380, 150, 69, 331, 110},  // clamped after the previous, wider image
      {5, 2, 390, 400, 55, 345, 306},  // bottom edge above the status line
      {5, 1, 10, 5, 55, 1, 1},         // top-left corner
      {5, 1, 27, 40, 55, 1, 1},        // exactly at 0 counts as off the table
      {1, 2, 390, 400, 55, 363, 360},  // grid piles are only centred
      {1, 2, 10, 5, 55, -17, -35},    {1, 2, 200, 150, 69, 166, 110},
  };
  SetReserve({{S, 1}, {S, 2}});
  SetRun(1, 2, C, 4, 4);
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row << " at " << c.x << "," << c.y);
    game = dealt;
    // The image still has the width of the previous pick when it is centred, so the row sets it
    // beforehand.
    game.Window.TempPicWidth = c.widthBefore;
    // Called directly, because the fixture's Pick always presses at (200, 200).
    PickCard(game, window, static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.row), c.x,
             c.y);
    EXPECT_EQ(game.Window.TempPicLeft, c.left);
    EXPECT_EQ(game.Window.TempPicTop, c.top);
    if (c.col == 5) {
      EXPECT_LT(game.Window.TempPicLeft + game.Window.TempPicWidth, 401);
    }
  }
}

TEST_F(PickCardTest, PositionsThatAreNoPileChangeNothing) {
  // Three cards, so row 4 is the first one past the end of the reserve.
  SetReserve({{S, 1}, {S, 2}, {H, 7}});
  // Unusual values, so that a pick which resets these fields before rejecting the position is
  // noticed.
  game.SourceCol = 4;
  game.SourceRow = 2;
  game.MoveCount = 3;
  game.Window.TempPicLeft = 17;
  const Game before = game;
  // Holds the two grid places without a pile, then rows and columns just outside the table and far
  // outside it, on both sides.
  const std::pair<int, int> positions[] = {{2, 1},  {3, 1},  {5, 0},  {5, 4}, {5, -1},
                                           {0, 1},  {1, 0},  {6, 1},  {1, 5}, {99, 99},
                                           {1, 99}, {99, 1}, {-1, -1}};
  for (auto [col, row] : positions) {
    Pick(col, row);
    // The game is not restored between positions; each pick must leave it equal to the first copy.
    EXPECT_TRUE(game == before) << col << "," << row << "\n" << Dump(game);
  }
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(PickCardTest, TheEmptyReserveHasNothingToPick) {
  SetReserve({});
  const Game before = game;
  // With no cards, row 0 equals ReserveCount, so a test of the upper bound alone would let it
  // through.
  Pick(5, 0);
  Pick(5, 1);
  EXPECT_TRUE(game == before);
}

}  // namespace
}  // namespace tarvine
