// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "cheat_fixture.h"
#include "core/drawing/faces.h"
#include "core/layout/pointer.h"
#include "core/rules/lowtimes.h"

namespace tarvine::ui {
namespace {

using Kind = ScriptedDialogs::Kind;

// Each test starts in cheat mode with the suit list already open on stack (2, 2), so a test can
// click a list item at once. A test that wants another pile has to right-click again.
class CheatEditsTest : public CheatTest {
 protected:
  // Cheat mode comes first because a right-click outside it opens no list.
  CheatEditsTest() {
    EnterCheatMode();
    Click(StackFace(2, 2), Qt::RightButton);
  }

  // Whether the table shows the face of `card` with its top-left corner at (left, top).
  // Only the top `rows` and the left `columns` of the face are compared.
  ::testing::AssertionResult ShowsFace(int left, int top, TCard card, int rows = 80,
                                       int columns = 55) {
    // The comparison is between the table's own bitmap and the card art, not a screen grab, and it
    // stops at the first pixel that differs. Callers narrow `rows` or `columns` when another card
    // covers the rest of the face.
    const Bitmap& face = GetBitmap(form.session.art, card);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        if (!(form.session.table.Base.Pixel(left + x, top + y) == face.Pixel(x, y))) {
          return ::testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Deck counts from 1, so reserve card i ends up at index i - 1 of the result.
  std::vector<int> Reserve() const {
    std::vector<int> cards;
    for (int i = 1; i <= form.session.game.ReserveCount; ++i)
      cards.push_back(form.session.game.Deck[i]);
    return cards;
  }
};

TEST_F(CheatEditsTest, TheClockItemsMoveTheClockAndClampItAtTheNextClick) {
  struct Case {
    const char* name;
    std::int32_t start;
    int item;
    bool twice;  // a double click
    const char* shown;
    std::int32_t after;
  };
  const Case cases[] = {
      {"More Time at 9999", 9999, MoreTimeItem, false, "Time: 9999 ", 9999},
      {"Less Time at 0", 0, LessTimeItem, false, "Time: 0 ", 0},
      {"More Time twice at 5", 5, MoreTimeItem, true, "Time: 15 ", 15},
      {"Less Time twice at 5", 5, LessTimeItem, true, "Time: -5 ", -5},
      {"More Time twice at 9995", 9995, MoreTimeItem, true, "Time: 10005 ", 10005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.session.game.ElapsedTime = c.start;
    if (c.twice) {
      DoubleClickItem(form.suitList, c.item);
    } else {
      ClickItem(form.suitList, c.item);
    }
    EXPECT_EQ(form.clockPanel->text(), c.shown);
    EXPECT_EQ(form.session.game.ElapsedTime, c.after);
    EXPECT_TRUE(form.suitPanel->isVisible());
    EXPECT_FALSE(form.clockTimer.isActive());
  }
  ClickItem(form.suitList, Spades);
  EXPECT_EQ(form.clockPanel->text(), "Time: 9999 ");
  form.session.game.ElapsedTime = -5;
  ClickItem(form.suitList, Hearts);
  EXPECT_EQ(form.clockPanel->text(), "Time: 0 ");
}

TEST_F(CheatEditsTest, ADoubleClickOnASuitOpensTheRanksOnce) {
  form.session.game.ElapsedTime = 7;
  DoubleClickItem(form.suitList, Clubs);
  EXPECT_TRUE(form.rankPanel->isVisible());
  EXPECT_EQ(form.session.cheat.CheatCard, 26);
  EXPECT_EQ(form.session.game.ElapsedTime, 7);
  EXPECT_EQ(form.clockPanel->text(), "Time: 7 ");
}

TEST_F(CheatEditsTest, WinGameAtNoTimeDealsWithoutAWordAndLeavesTheSuitsOpen) {
  const std::uint32_t generator = form.session.game.Rng.State();
  ClickItem(form.suitList, WinGameItem);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_NE(form.session.game.Rng.State(), generator);
  EXPECT_FALSE(form.session.game.CheatMode);
  EXPECT_FALSE(form.optionsMenu->menuAction()->isChecked());
  EXPECT_EQ(form.session.game.Window.Timer1Tag, 1000);
  EXPECT_EQ(form.clockPanel->text(), "Time: 0 ");
  EXPECT_TRUE(form.suitPanel->isVisible());

  // The open list acts on the new game.
  ClickItem(form.suitList, MoreTimeItem);
  EXPECT_EQ(form.session.game.ElapsedTime, 1);
}

TEST_F(CheatEditsTest, WinGameWithTimeReportsItButRecordsNoLowTime) {
  DoubleClickItem(form.suitList, MoreTimeItem);
  ASSERT_EQ(form.session.game.ElapsedTime, 10);
  ClickItem(form.suitList, WinGameItem);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
  EXPECT_EQ(dialogs.shown[0].text, "Good job!  Your time was 10.  You got a new personal best.");
  EXPECT_EQ(form.session.BestTime, 10);
  EXPECT_EQ(form.session.lowTimes, DefaultLowTimes());
  EXPECT_FALSE(form.session.game.CheatMode);
  EXPECT_EQ(form.clockPanel->text(), "Time: 0 ");
  EXPECT_TRUE(form.suitPanel->isVisible());
}

TEST_F(CheatEditsTest, AChosenCardReplacesTheStacksCardOnTheTable) {
  const TPile before = form.session.game.Pile(2, 2);
  ClickItem(form.suitList, Spades);
  ClickItem(form.rankList, 11);
  const TPile& after = form.session.game.Pile(2, 2);
  EXPECT_EQ(after.StackCards[after.StackIndex], CardNumber(1, 12));
  EXPECT_EQ(after.StackIndex, before.StackIndex);
  EXPECT_EQ(after.FaceUp, before.FaceUp);
  EXPECT_TRUE(ShowsFace(geometry::PileLeft(401, 2) + 13, geometry::PileTop(2), TCard{1, 12}));
  EXPECT_FALSE(form.suitPanel->isVisible());
  EXPECT_FALSE(form.rankPanel->isVisible());
  EXPECT_EQ(form.suitList->SelectedIndex(), -1);
}

// The chosen card becomes the bottom of the run, and the top keeps its rank but takes the new
// suit. Hearts 4 to 9 with the 2 of Clubs chosen becomes Clubs 2 to 9.
TEST_F(CheatEditsTest, AChosenCardRunsABuildPileInItsSuit) {
  TPile& pile = form.session.game.Pile(1, 2);
  form.Route([&] {
    // An empty build pile does not open the lists, so the pile is filled by hand first.
    pile.Empty = false;
    pile.BottomCard = CardNumber(2, 4);
    pile.TopCard = CardNumber(2, 9);
    form.session.UpdatePile(1, 2);
  });
  ChooseCard(PileCentre(1, 2), Clubs, 2);
  EXPECT_EQ(pile.BottomCard, CardNumber(3, 2));
  EXPECT_EQ(pile.TopCard, CardNumber(3, 9));
  // The run's eight cards: the bottom card's left edge, then the top card four steps on.
  const int left = geometry::PileLeft(401, 1);
  const int top = geometry::PileTop(2);
  // The top card covers all but the left 13 columns of the bottom card, so no more of it is
  // compared.
  EXPECT_TRUE(ShowsFace(left, top, TCard{3, 2}, 80, 13));
  EXPECT_TRUE(ShowsFace(left + 13 + 4, top + 4, TCard{3, 9}));
}

TEST_F(CheatEditsTest, ChoosingARankOverAPileInTheClickInterfacePicksNothingUp) {
  form.dragCardsItem->trigger();
  Click({3, 200});
  ChooseCard(StackFace(2, 3), Spades, 1);
  const QPoint onRank = form.rankPanel->geometry().topLeft() + QPoint(1, 1) + Item(0);
  std::int16_t col = 0, row = 0;
  tarvine::GetPileCoordinates(onRank.x(), onRank.y(), 401, 16, false, col, row);
  ASSERT_FALSE(form.session.game.Pile(col, row).Empty) << "the rank list should lie over cards";
  EXPECT_EQ(StackCard(2, 3), CardNumber(1, 1));
  EXPECT_FALSE(form.carriedImage->isVisible());
}

TEST_F(CheatEditsTest, RemoveTakesTheCardOutAndAddPutsOneInInOrder) {
  std::vector<int> cards = Reserve();
  Click(ReserveCard(2), Qt::RightButton);
  ChoosePopupItem(form.removeItem);
  cards.erase(cards.begin() + 1);
  EXPECT_EQ(Reserve(), cards);
  const int left = form.clientArea->width() - 65;
  EXPECT_TRUE(ShowsFace(left, 18 + 2, form.session.game.Card(form.session.game.Deck[2]), 18));

  Click(ReserveCard(5), Qt::RightButton);
  ChoosePopupItem(form.addItem);
  ASSERT_TRUE(form.suitPanel->isVisible());
  // Opened where "Add" was clicked, to the left, since both lists would not fit to the right.
  const QPoint chosenAt = form.clientArea->mapFromGlobal(QCursor::pos());
  EXPECT_EQ(form.suitPanel->geometry().topLeft(), chosenAt - QPoint(78, 0));
  ClickItem(form.suitList, Hearts);
  ClickItem(form.rankList, 1);
  cards.insert(std::upper_bound(cards.begin(), cards.end(), 15), 15);
  EXPECT_EQ(Reserve(), cards);
  EXPECT_FALSE(form.suitPanel->isVisible());
  const int at = static_cast<int>(std::find(cards.begin(), cards.end(), 15) - cards.begin()) + 1;
  EXPECT_TRUE(ShowsFace(left, 18 * (at - 1) + 2, TCard{2, 2}, 18));
}

}  // namespace
}  // namespace tarvine::ui
