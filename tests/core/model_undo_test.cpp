// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "model_fixture.h"
#include "support/dump.h"

namespace tarvine {
namespace {

using Calls = std::vector<std::string>;

// Tests that Undo1Click works as a toggle: one click exchanges the table with the state saved at
// the last accepted drop, and the next click exchanges it back. The tests make moves with the
// fixture's helpers and compare either single piles and cards or a whole Snapshot of grid, deck
// and reserve count. The count of completed suits and the window state lie outside this exchange,
// which is why a completed suit stays counted after an undo.
class UndoTest : public ModelTest {
 public:
  // What Undo exchanges: the grid and the reserve list with its count.
  struct Table {
    Array1<Array1<TPile, 4>, 4> arena;
    Array1<CardRef, 52> deck;
    std::int16_t reserveCount;
    // This compares the deck slots past the reserve count too, so leftovers there must be restored
    // as well.
    bool operator==(const Table&) const = default;
  };
  Table Snapshot() const { return {game.Arena, game.Deck, game.ReserveCount}; }
};

TEST_F(UndoTest, EachKindOfMoveTogglesBetweenBeforeAndAfter) {
  struct Case {
    const char* what;
    void (*setUp)(UndoTest&);
    std::pair<int, int> from, to;
    int suitsAfter;
  };
  const Case cases[] = {
      {"stack to build pile",
       [](UndoTest& t) {
         t.SetStack(2, 2, 3, {D, 9});
       },
       {2, 2},
       {1, 2},
       0},
      {"stack's last card to build pile",
       [](UndoTest& t) {
         t.SetStack(3, 4, 6, {D, 9});
       },
       {3, 4},
       {4, 3},
       0},
      {"build pile to build pile",
       [](UndoTest& t) {
         t.SetRun(1, 3, S, 4, 6);
         t.SetRun(4, 2, S, 2, 3);
       },
       {1, 3},
       {4, 2},
       0},
      {"court pile to a used-up stack",
       [](UndoTest& t) {
         t.SetRun(1, 1, H, 13, 13);
         t.UseUpStack(2, 4);
       },
       {1, 1},
       {2, 4},
       0},
      {"reserve run to build pile",
       [](UndoTest& t) {
         t.SetReserve({{S, 2}, {C, 4}, {C, 5}, {C, 6}, {D, 1}});
       },
       {5, 2},
       {1, 4},
       0},
      {"reserve to court pile",
       [](UndoTest& t) {
         t.SetReserve({{S, 2}, {D, 12}});
       },
       {5, 2},
       {4, 1},
       0},
      {"a move that completed a suit",
       [](UndoTest& t) {
         t.SetRun(4, 4, C, 1, 12);
         t.SetReserve({{H, 3}, {C, 13}});
       },
       {5, 2},
       {4, 4},
       1},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game = dealt;
    c.setUp(*this);
    const Table before = Snapshot();
    Move(c.from, c.to);
    const Table after = Snapshot();
    ASSERT_TRUE(game.Window.Undo1Enabled);
    // If the move changed nothing, undo and redo could both do nothing and still pass.
    ASSERT_NE(before, after);
    EXPECT_EQ(game.CompletedSuits, c.suitsAfter);
    const Game moved = game;
    // Repeating the pair shows that the exchange loses nothing: the third undo must restore the
    // same table as the first.
    for (int round = 0; round < 3; ++round) {
      window.calls.clear();
      Undo1Click(game, window);
      EXPECT_TRUE(Snapshot() == before) << "undo " << round << "\n" << Dump(game);
      Undo1Click(game, window);
      EXPECT_TRUE(Snapshot() == after) << "redo " << round << "\n" << Dump(game);
      const std::string source = std::to_string(c.from.first) + " " + std::to_string(c.from.second);
      const std::string target = std::to_string(c.to.first) + " " + std::to_string(c.to.second);
      // Each click redraws the source and then the target, so undo and redo together give four
      // calls.
      EXPECT_EQ(window.calls, (Calls{"UpdatePile " + source, "UpdatePile " + target,
                                     "UpdatePile " + source, "UpdatePile " + target}));
    }
    // Nothing else is touched: counters, clock, the move state, the command itself.
    EXPECT_EQ(game.CompletedSuits, c.suitsAfter);
    EXPECT_EQ(game.Window, moved.Window);
    EXPECT_EQ(game.MoveBottom, moved.MoveBottom);
    EXPECT_EQ(game.MoveTop, moved.MoveTop);
    EXPECT_EQ(game.MoveCount, moved.MoveCount);
    EXPECT_EQ(game.SourceCol, moved.SourceCol);
  }
}

TEST_F(UndoTest, AnUndoneCompletionStaysCountedAndCountsAgainWhenRepeated) {
  SetRun(4, 4, C, 1, 12);
  SetReserve({{C, 13}, {H, 3}});
  Move({5, 1}, {4, 4});
  EXPECT_EQ(game.CompletedSuits, 1);
  Undo1Click(game, window);
  EXPECT_EQ(PileText(game, 4, 4), "AC-QC");
  EXPECT_EQ(game.Deck[1], Ref({C, 13}));
  // Undo brings back the King and the Ace-to-Queen pile but leaves the count at 1, so the repeated
  // move raises it to 2.
  EXPECT_EQ(game.CompletedSuits, 1);
  Move({5, 1}, {4, 4});
  EXPECT_EQ(game.CompletedSuits, 2);
  EXPECT_EQ(PileText(game, 4, 4), "--");
}

TEST_F(UndoTest, UndoingAReserveMoveAlsoTakesBackLaterReserveEdits) {
  SetReserve({{S, 2}, {S, 3}, {H, 8}, {D, 1}});
  // With 8H gone, 2S, 3S and AD remain; the edit below then drops 2S, which leaves two cards.
  Move({5, 3}, {1, 2});
  // An edit of the reserve made after the move, as cheat mode does: the 2 of Spades removed.
  game.Deck[1] = game.Deck[2];
  game.Deck[2] = game.Deck[3];
  game.ReserveCount = 2;
  const Table edited = Snapshot();
  // The whole saved reserve comes back, not just 8H: four cards with 2S first again. The next
  // click returns to the edited list rather than to the one right after the move, because the
  // exchange saved what it replaced.
  Undo1Click(game, window);
  EXPECT_EQ(game.ReserveCount, 4);
  EXPECT_EQ(game.Deck[1], Ref({S, 2}));
  EXPECT_EQ(game.Deck[3], Ref({H, 8}));
  Undo1Click(game, window);
  EXPECT_TRUE(Snapshot() == edited);
}

TEST_F(UndoTest, NothingHappensWhileCardsAreCarriedOrBeforeTheFirstMove) {
  const Game dealt = game;
  Undo1Click(game, window);
  EXPECT_TRUE(game == dealt);

  SetRun(1, 2, S, 5, 5);
  Move({1, 2}, {4, 2});
  SetStack(2, 2, 2, {H, 4});
  Pick(2, 2);
  const Game carrying = game;
  window.calls.clear();
  Undo1Click(game, window);
  EXPECT_TRUE(game == carrying) << Dump(game);
  EXPECT_TRUE(window.calls.empty());

  Place(2, 1);  // refused: the stack gets its card back, and Undo works again
  // This takes back the earlier move of 5S, which the refused drop has not replaced in the undo
  // record.
  Undo1Click(game, window);
  EXPECT_EQ(PileText(game, 1, 2), "5S");
  EXPECT_EQ(PileText(game, 4, 2), "--");
}

TEST_F(UndoTest, ARefusedDropDoesNotMakeUndoAvailable) {
  SetRun(1, 2, S, 5, 5);
  Move({1, 2}, {2, 1});
  EXPECT_FALSE(game.Window.Undo1Enabled);
  EXPECT_FALSE(game.Window.Undo1Visible);
}

}  // namespace
}  // namespace tarvine
