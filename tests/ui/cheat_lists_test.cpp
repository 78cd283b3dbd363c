// SPDX-License-Identifier: GPL-3.0-or-later
#include "cheat_fixture.h"

namespace tarvine::ui {
namespace {

// Starts in cheat mode with no list open, so each test chooses where to right-click and thereby
// where the lists appear.
class CheatListsTest : public CheatTest {
 protected:
  CheatListsTest() { EnterCheatMode(); }

  // Answers the open popup with the keyboard, so the pointer stays where it is.
  void ChooseAddWithTheKeyboard() {
    // Keys sent before the popup is on the screen could be lost. Down highlights the first enabled
    // item, which is checked to be "Add" before Return chooses it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.PopupMenu1));
    QTest::keyClick(form.PopupMenu1, Qt::Key_Down);
    ASSERT_EQ(form.PopupMenu1->activeAction(), form.Add1);
    QTest::keyClick(form.PopupMenu1, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  // Both rectangles are in client coordinates, the same as the points given to Click.
  QRect Panel1() const { return form.CheatPnl1->geometry(); }
  QRect Panel2() const { return form.CheatPnl2->geometry(); }
};

TEST_F(CheatListsTest, TheListsKeepTheirSizesAndSixteenPixelItems) {
  // Both lists are opened first, so their items are measured as the user sees them.
  Click(StackFace(2, 2), Qt::RightButton);
  ClickItem(form.CheatList1, Spades);
  for (CheatListBox* list : {form.CheatList1, form.CheatList2}) {
    SCOPED_TRACE(list->objectName().toStdString());
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->visualItemRect(list->item(i)).top(), 16 * i);
      EXPECT_EQ(list->visualItemRect(list->item(i)).height(), 16);
    }
  }
  // Each panel is two pixels wider and higher than its list, one for each side: 76 by 113 inside
  // 78 by 115, and 48 by 211 inside 50 by 213.
  EXPECT_EQ(form.CheatList1->geometry(), QRect(1, 1, 76, 113));
  EXPECT_EQ(form.CheatList2->geometry(), QRect(1, 1, 48, 211));
  EXPECT_EQ(form.CheatList1->item(WinGameItem)->text(), "Win Game");
  EXPECT_EQ(form.CheatList2->item(12)->text(), "King");
}

// The suit panel's corner is at the pointer. The ranks start where it ends, at 100 + 78 = 178, and
// level with the chosen suit: Clubs is item 2, so 100 + 2 * 16 = 132.
TEST_F(CheatListsTest, ARightClickAt100By100OpensTheSuitListThereAndTheRanksToItsRight) {
  Click({100, 100}, Qt::RightButton);
  EXPECT_EQ(Panel1(), QRect(100, 100, 78, 115));
  EXPECT_EQ(form.session.cheat.CheatPnl1.Tag, 0);
  EXPECT_FALSE(form.CheatPnl2->isVisible());
  ClickItem(form.CheatList1, Clubs);
  EXPECT_TRUE(form.CheatPnl1->isVisible());
  EXPECT_TRUE(form.CheatPnl2->isVisible());
  EXPECT_EQ(Panel2(), QRect(178, 132, 50, 213));
}

// The suits open from the pointer backwards: 350 - 78 = 272 and 300 - 115 = 185. The ranks go left
// of them, 272 - 50 = 222. Level with Diamonds they would start at 185 + 48 = 233 and end at 446,
// so they open higher up.
TEST_F(CheatListsTest, NearTheRightAndBottomEdgesBothListsOpenLeftAndUpwards) {
  Click({350, 300}, Qt::RightButton);
  // A full reserve does not allow "Add", so one card goes first.
  ChoosePopupItem(form.Remove1);
  ASSERT_EQ(form.session.game.ReserveCount, 15);
  Click({350, 300}, Qt::RightButton);
  ASSERT_TRUE(form.Add1->isEnabled());
  // The lists open at the pointer, so choosing with the mouse would move the place this test
  // measures.
  ChooseAddWithTheKeyboard();
  EXPECT_EQ(Panel1(), QRect(272, 185, 78, 115));
  EXPECT_EQ(form.session.cheat.CheatPnl1.Tag, 1);
  ClickItem(form.CheatList1, Diamonds);
  EXPECT_EQ(Panel2(), QRect(222, 174, 50, 213));
}

// While the ranks are closed the highlight follows the pointer. Once they are open it stays on the
// chosen suit, so the user can see which suit the rank will belong to, and a click is needed to
// change it.
TEST_F(CheatListsTest, HoverSelectsTheSuitUntilTheRanksOpen) {
  Click({100, 100}, Qt::RightButton);
  HoverList(form.CheatList1, Item(Hearts));
  EXPECT_EQ(form.CheatList1->SelectedIndex(), Hearts);
  ClickItem(form.CheatList1, Hearts);
  HoverList(form.CheatList2, Item(4));
  EXPECT_EQ(form.CheatList2->SelectedIndex(), 4);

  HoverList(form.CheatList1, Item(Diamonds));
  HoverList(form.CheatList1, Item(MoreTimeItem));
  EXPECT_EQ(form.CheatList1->SelectedIndex(), Hearts);
  EXPECT_EQ(form.CheatList2->SelectedIndex(), 4);

  // Another suit starts the choice of a rank afresh. Spades is item 0, so the two panels have the
  // same top.
  ClickItem(form.CheatList1, Spades);
  EXPECT_EQ(form.CheatList1->SelectedIndex(), Spades);
  EXPECT_EQ(form.CheatList2->SelectedIndex(), -1);
  EXPECT_EQ(Panel2().top(), Panel1().top());

  // Once the ranks close, a move over another suit takes the highlight and clears the rank's.
  HoverList(form.CheatList2, Item(7));
  ClickItem(form.CheatList1, MoreTimeItem);
  ASSERT_FALSE(form.CheatPnl2->isVisible());
  // Closing the ranks leaves their highlight in place; the move over another suit is what clears
  // it.
  ASSERT_EQ(form.CheatList2->SelectedIndex(), 7);
  HoverList(form.CheatList1, Item(Clubs));
  EXPECT_EQ(form.CheatList1->SelectedIndex(), Clubs);
  EXPECT_EQ(form.CheatList2->SelectedIndex(), -1);

  // Below the last item inside the list nothing is highlighted.
  HoverList(form.CheatList1, {30, 112});
  EXPECT_EQ(form.CheatList1->SelectedIndex(), -1);
}

TEST_F(CheatListsTest, PressesOnTheTableCloseTheListsAndNothingElseDoes) {
  // Each action runs with both lists open, and the two flags say which of them remain.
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
      {"a click on More Time", [&] { ClickItem(form.CheatList1, MoreTimeItem); }, true, false},
      {"a deal", [&] { QTest::keyClick(&form, Qt::Key_F2); }, true, true},
      {"pause and resume",
       [&] {
         form.Pause1->trigger();
         form.Pause1->trigger();
       },
       true, true},
      {"a chosen rank", [&] { ClickItem(form.CheatList2, 0); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The deal among the cases ends cheat mode, and without it the right-click below would open
    // nothing. It is entered again just when needed, since repeating the gesture would ask once
    // more.
    if (!form.session.game.CheatMode) EnterCheatMode();
    Click({100, 100}, Qt::RightButton);
    ClickItem(form.CheatList1, Hearts);
    ASSERT_TRUE(form.CheatPnl2->isVisible());
    c.act();
    EXPECT_EQ(form.CheatPnl1->isVisible(), c.suitsOpen);
    EXPECT_EQ(form.CheatPnl2->isVisible(), c.ranksOpen);
  }
}

TEST_F(CheatListsTest, PressesOnTheListsAreNeverPressesOnTheTableBeneath) {
  // In the click interface a press that reached a card would pick it up, so the hidden carried
  // image shows that none got through.
  form.DragCards->trigger();
  Click({100, 100}, Qt::RightButton);
  const QRect opened = Panel1();
  // bottomLeft() is the last pixel inside the panel, at (100, 214). It lies on the border, outside
  // the list itself.
  const QPoint edge = opened.bottomLeft();
  ASSERT_EQ(form.Client->childAt(edge), form.CheatPnl1);
  const QPoint onSpades = opened.topLeft() + QPoint(1, 1) + Item(Spades);
  for (const auto& [at, button] :
       {std::pair{edge, Qt::LeftButton}, {edge, Qt::RightButton}, {onSpades, Qt::RightButton}}) {
    Click(at, button);
    EXPECT_TRUE(form.CheatPnl1->isVisible());
    // A right-click that reached the table would open the lists again at the new point, so an
    // unmoved panel rules that out.
    EXPECT_EQ(Panel1(), opened);
    EXPECT_FALSE(form.CheatPnl2->isVisible());
    EXPECT_FALSE(form.TempPic->isVisible());
  }
}

TEST_F(CheatListsTest, OpenListsLieAboveTheButtonsAndThePauseCover) {
  // "Add" chosen from the keyboard opens the suit list where the pointer is, here on the
  // Deal button.
  Click(ReserveCard(16), Qt::RightButton);
  // Makes room in the full reserve, without which "Add" is disabled.
  ChoosePopupItem(form.Remove1);
  Click(ReserveCard(3), Qt::RightButton);
  // The pointer moves after the popup has opened, so the lists must follow where it is at the
  // choice and not where the right-click was.
  PointerAt(form.DealButton, {10, 10});
  ChooseAddWithTheKeyboard();
  ASSERT_TRUE(form.CheatPnl1->isVisible());
  const QPoint onButton = form.DealButton->geometry().topLeft() + QPoint(10, 10);
  EXPECT_EQ(Panel1().topLeft(), onButton);
  // childAt() returns the innermost widget, which for a list is its viewport, so ancestry is
  // tested instead of equality.
  EXPECT_TRUE(form.CheatList1->isAncestorOf(form.Client->childAt(onButton + Item(1))));

  ClickItem(form.CheatList1, Spades);
  // The cover fills the client area when the game pauses, and the open lists must stay above it
  // and still take clicks.
  form.Pause1->trigger();
  ASSERT_TRUE(form.session.pause.Paused != 0);
  const QPoint onRanks = Panel2().topLeft() + QPoint(1, 1) + Item(2);
  EXPECT_TRUE(form.CheatList2->isAncestorOf(form.Client->childAt(onRanks)));
  ClickItem(form.CheatList2, 2);
  EXPECT_FALSE(form.CheatPnl2->isVisible());
  // The card removed at the start left 15, and the rank chosen during the pause adds one.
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
  // An empty reserve still answers near its top, so that a first card can be added: card 3's strip
  // has its middle at 18 * 2 + 10 = 46 and opens the popup, card 4's at 64 does not.
  const Case cases[] = {
      {"a full reserve", 16, ReserveCard(2), true, false, true},
      {"a part reserve", 9, ReserveCard(9), true, true, true},
      {"the top of an empty reserve", 0, ReserveCard(3), true, true, false},
      {"lower down an empty reserve", 0, ReserveCard(4), false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A popup left open by the row before would count as opened by the row that expects none.
    form.PopupMenu1->hide();
    form.session.game.ReserveCount = static_cast<std::int16_t>(c.reserveCount);
    Click(c.at, Qt::RightButton);
    EXPECT_EQ(form.PopupMenu1->isVisible(), c.opens);
    // With no popup there is no place and no items to check, so `add` and `remove` are not read
    // for such a row.
    if (!c.opens) continue;
    // A popup is a window of its own, so its position is in screen coordinates.
    EXPECT_EQ(form.PopupMenu1->pos(), form.Client->mapToGlobal(c.at));
    EXPECT_EQ(form.Add1->isEnabled(), c.add);
    EXPECT_EQ(form.Remove1->isEnabled(), c.remove);
    // The release of the right-click is not a choice from the popup.
    EXPECT_EQ(form.session.game.ReserveCount, c.reserveCount);
    EXPECT_FALSE(form.CheatPnl1->isVisible());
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
    EXPECT_FALSE(form.CheatPnl1->isVisible());
    EXPECT_FALSE(form.PopupMenu1->isVisible());
  }
  // A deal ends cheat mode. The stack and the reserve tried next both react to a right-click while
  // it is on.
  form.Deal1->trigger();
  Click(StackFace(2, 2), Qt::RightButton);
  Click(ReserveCard(1), Qt::RightButton);
  EXPECT_FALSE(form.CheatPnl1->isVisible());
  EXPECT_FALSE(form.PopupMenu1->isVisible());
}

TEST_F(CheatListsTest, ARightClickBelowTheGridKeepsTheRowOfTheLastOne) {
  // The flag alone makes the right-click count as one on cards; without it the row would not be
  // remembered.
  form.session.game.Pile(1, 3).Empty = false;
  Click(PileCentre(1, 3), Qt::RightButton);
  ASSERT_EQ(form.session.cheat.CheatRow, 3);
  // The point lies below the last row. Its column is worked out anew, from 1 to 2, while the row
  // stays 3 from the click before, and the list opens all the same.
  Click({100, 360}, Qt::RightButton);
  EXPECT_EQ(form.session.cheat.CheatCol, 2);
  EXPECT_EQ(form.session.cheat.CheatRow, 3);
  EXPECT_TRUE(form.CheatPnl1->isVisible());
}

}  // namespace
}  // namespace tarvine::ui
