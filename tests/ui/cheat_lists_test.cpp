// SPDX-License-Identifier: GPL-3.0-or-later
#include "cheat_fixture.h"

namespace tarvine::ui {
namespace {

class CheatListsTest : public CheatTest {
 protected:
  CheatListsTest() { EnterCheatMode(); }

  // Answers the open popup with the keyboard, so the pointer stays where it is.
  void ChooseAddWithTheKeyboard() {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.reserveMenu));
    QTest::keyClick(form.reserveMenu, Qt::Key_Down);
    ASSERT_EQ(form.reserveMenu->activeAction(), form.addItem);
    QTest::keyClick(form.reserveMenu, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  QRect clockPanel() const { return form.suitPanel->geometry(); }
  QRect Panel2() const { return form.rankPanel->geometry(); }
};

TEST_F(CheatListsTest, TheListsKeepTheirSizesAndSixteenPixelItems) {
  Click(StackFace(2, 2), Qt::RightButton);
  ClickItem(form.suitList, Spades);
  for (CheatListBox* list : {form.suitList, form.rankList}) {
    SCOPED_TRACE(list->objectName().toStdString());
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->visualItemRect(list->item(i)).top(), 16 * i);
      EXPECT_EQ(list->visualItemRect(list->item(i)).height(), 16);
    }
  }
  EXPECT_EQ(form.suitList->geometry(), QRect(1, 1, 76, 113));
  EXPECT_EQ(form.rankList->geometry(), QRect(1, 1, 48, 211));
  EXPECT_EQ(form.suitList->item(WinGameItem)->text(), "Win Game");
  EXPECT_EQ(form.rankList->item(12)->text(), "King");
}

TEST_F(CheatListsTest, ARightClickAt100By100OpensTheSuitListThereAndTheRanksToItsRight) {
  Click({100, 100}, Qt::RightButton);
  EXPECT_EQ(clockPanel(), QRect(100, 100, 78, 115));
  EXPECT_EQ(form.session.cheat.CheatPnl1.Tag, 0);
  EXPECT_FALSE(form.rankPanel->isVisible());
  ClickItem(form.suitList, Clubs);
  EXPECT_TRUE(form.suitPanel->isVisible());
  EXPECT_TRUE(form.rankPanel->isVisible());
  EXPECT_EQ(Panel2(), QRect(178, 132, 50, 213));
}

TEST_F(CheatListsTest, NearTheRightAndBottomEdgesBothListsOpenLeftAndUpwards) {
  Click({350, 300}, Qt::RightButton);
  ChoosePopupItem(form.removeItem);
  ASSERT_EQ(form.session.game.ReserveCount, 15);
  Click({350, 300}, Qt::RightButton);
  ASSERT_TRUE(form.addItem->isEnabled());
  ChooseAddWithTheKeyboard();
  EXPECT_EQ(clockPanel(), QRect(272, 185, 78, 115));
  EXPECT_EQ(form.session.cheat.CheatPnl1.Tag, 1);
  ClickItem(form.suitList, Diamonds);
  EXPECT_EQ(Panel2(), QRect(222, 174, 50, 213));
}

TEST_F(CheatListsTest, HoverSelectsTheSuitUntilTheRanksOpen) {
  Click({100, 100}, Qt::RightButton);
  HoverList(form.suitList, Item(Hearts));
  EXPECT_EQ(form.suitList->SelectedIndex(), Hearts);
  ClickItem(form.suitList, Hearts);
  HoverList(form.rankList, Item(4));
  EXPECT_EQ(form.rankList->SelectedIndex(), 4);

  HoverList(form.suitList, Item(Diamonds));
  HoverList(form.suitList, Item(MoreTimeItem));
  EXPECT_EQ(form.suitList->SelectedIndex(), Hearts);
  EXPECT_EQ(form.rankList->SelectedIndex(), 4);

  ClickItem(form.suitList, Spades);
  EXPECT_EQ(form.suitList->SelectedIndex(), Spades);
  EXPECT_EQ(form.rankList->SelectedIndex(), -1);
  EXPECT_EQ(Panel2().top(), clockPanel().top());

  // Once the ranks close, a move over another suit takes the highlight and clears the rank's.
  HoverList(form.rankList, Item(7));
  ClickItem(form.suitList, MoreTimeItem);
  ASSERT_FALSE(form.rankPanel->isVisible());
  ASSERT_EQ(form.rankList->SelectedIndex(), 7);
  HoverList(form.suitList, Item(Clubs));
  EXPECT_EQ(form.suitList->SelectedIndex(), Clubs);
  EXPECT_EQ(form.rankList->SelectedIndex(), -1);

  // Below the last item inside the list nothing is highlighted.
  HoverList(form.suitList, {30, 112});
  EXPECT_EQ(form.suitList->SelectedIndex(), -1);
}

TEST_F(CheatListsTest, PressesOnTheTableCloseTheListsAndNothingElseDoes) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool suitsOpen;
    bool ranksOpen;
  };
  const Case cases[] = {
      {"a left press on the table",
       [&] {
         Click({3, 200});
       },
       false, false},
      {"a middle press on an empty pile", [&] { Click(PileCentre(1, 2), Qt::MiddleButton); }, false,
       false},
      {"a click on More Time", [&] { ClickItem(form.suitList, MoreTimeItem); }, true, false},
      {"a deal", [&] { QTest::keyClick(&form, Qt::Key_F2); }, true, true},
      {"pause and resume",
       [&] {
         form.pauseItem->trigger();
         form.pauseItem->trigger();
       },
       true, true},
      {"a chosen rank", [&] { ClickItem(form.rankList, 0); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!form.session.game.CheatMode) EnterCheatMode();
    Click({100, 100}, Qt::RightButton);
    ClickItem(form.suitList, Hearts);
    ASSERT_TRUE(form.rankPanel->isVisible());
    c.act();
    EXPECT_EQ(form.suitPanel->isVisible(), c.suitsOpen);
    EXPECT_EQ(form.rankPanel->isVisible(), c.ranksOpen);
  }
}

TEST_F(CheatListsTest, PressesOnTheListsAreNeverPressesOnTheTableBeneath) {
  form.dragCardsItem->trigger();
  Click({100, 100}, Qt::RightButton);
  const QRect opened = clockPanel();
  const QPoint edge = opened.bottomLeft();
  ASSERT_EQ(form.clientArea->childAt(edge), form.suitPanel);
  const QPoint onSpades = opened.topLeft() + QPoint(1, 1) + Item(Spades);
  for (const auto& [at, button] :
       {std::pair{edge, Qt::LeftButton}, {edge, Qt::RightButton}, {onSpades, Qt::RightButton}}) {
    Click(at, button);
    EXPECT_TRUE(form.suitPanel->isVisible());
    EXPECT_EQ(clockPanel(), opened);
    EXPECT_FALSE(form.rankPanel->isVisible());
    EXPECT_FALSE(form.carriedImage->isVisible());
  }
}

TEST_F(CheatListsTest, OpenListsLieAboveTheButtonsAndThePauseCover) {
  // "Add" chosen from the keyboard opens the suit list where the pointer is, here on the
  // Deal button.
  Click(ReserveCard(16), Qt::RightButton);
  ChoosePopupItem(form.removeItem);
  Click(ReserveCard(3), Qt::RightButton);
  PointerAt(form.dealButton, {10, 10});
  ChooseAddWithTheKeyboard();
  ASSERT_TRUE(form.suitPanel->isVisible());
  const QPoint onButton = form.dealButton->geometry().topLeft() + QPoint(10, 10);
  EXPECT_EQ(clockPanel().topLeft(), onButton);
  EXPECT_TRUE(form.suitList->isAncestorOf(form.clientArea->childAt(onButton + Item(1))));

  ClickItem(form.suitList, Spades);
  form.pauseItem->trigger();
  ASSERT_TRUE(form.session.pause.Paused != 0);
  const QPoint onRanks = Panel2().topLeft() + QPoint(1, 1) + Item(2);
  EXPECT_TRUE(form.rankList->isAncestorOf(form.clientArea->childAt(onRanks)));
  ClickItem(form.rankList, 2);
  EXPECT_FALSE(form.rankPanel->isVisible());
  EXPECT_EQ(form.session.game.ReserveCount, 16);
}

TEST_F(CheatListsTest, TheReservesPopupOpensAtThePointerWithItsItemsAsTheReserveAllows) {
  struct Case {
    const char* name;
    int reserveCount;
    QPoint at;
    bool opens;
    bool add, remove;
  };
  const Case cases[] = {
      {"a full reserve", 16, ReserveCard(2), true, false, true},
      {"a part reserve", 9, ReserveCard(9), true, true, true},
      {"the top of an empty reserve", 0, ReserveCard(3), true, true, false},
      {"lower down an empty reserve", 0, ReserveCard(4), false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.reserveMenu->hide();
    form.session.game.ReserveCount = static_cast<std::int16_t>(c.reserveCount);
    Click(c.at, Qt::RightButton);
    EXPECT_EQ(form.reserveMenu->isVisible(), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(form.reserveMenu->pos(), form.clientArea->mapToGlobal(c.at));
    EXPECT_EQ(form.addItem->isEnabled(), c.add);
    EXPECT_EQ(form.removeItem->isEnabled(), c.remove);
    // The release of the right-click is not a choice from the popup.
    EXPECT_EQ(form.session.game.ReserveCount, c.reserveCount);
    EXPECT_FALSE(form.suitPanel->isVisible());
  }
}

TEST_F(CheatListsTest, ARightClickOpensNothingWhereNoCardsAreOrOutsideCheatMode) {
  struct Case {
    const char* name;
    QPoint at;
  };
  const Case cases[] = {
      {"an empty build pile", PileCentre(1, 2)},
      {"the Deal button's slot", {100, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.at, Qt::RightButton);
    EXPECT_FALSE(form.suitPanel->isVisible());
    EXPECT_FALSE(form.reserveMenu->isVisible());
  }
  form.dealItem->trigger();
  Click(StackFace(2, 2), Qt::RightButton);
  Click(ReserveCard(1), Qt::RightButton);
  EXPECT_FALSE(form.suitPanel->isVisible());
  EXPECT_FALSE(form.reserveMenu->isVisible());
}

TEST_F(CheatListsTest, ARightClickBelowTheGridKeepsTheRowOfTheLastOne) {
  form.session.game.Pile(1, 3).Empty = false;
  Click(PileCentre(1, 3), Qt::RightButton);
  ASSERT_EQ(form.session.cheat.CheatRow, 3);
  Click({100, 360}, Qt::RightButton);
  EXPECT_EQ(form.session.cheat.CheatCol, 2);
  EXPECT_EQ(form.session.cheat.CheatRow, 3);
  EXPECT_TRUE(form.suitPanel->isVisible());
}

}  // namespace
}  // namespace tarvine::ui
