// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>

#include "cheat_fixture.h"

namespace tarvine::ui {
namespace {

// Reads the cheat lists, the reserves popup and the card table through Qt's accessibility
// interfaces, as an assistive tool would, while the tests drive them with the mouse. The
// constructor turns cheat mode on before each test body, and the right clicks that open the lists
// and the popup rely on it. Face fetches an object's interface; Items and Selected walk its
// children to get the item names and the highlighted index. The last test makes cheat edits and
// checks that the table's description follows them.
class CheatAccessibilityTest : public CheatTest {
 protected:
  CheatAccessibilityTest() { EnterCheatMode(); }

  static QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

  // The list's items as assistive tools read them, and which of them reads as selected.
  static QStringList Items(CheatListBox* list) {
    QStringList items;
    QAccessibleInterface* face = Face(list);
    for (int i = 0; i < face->childCount(); ++i) items << face->child(i)->text(QAccessible::Name);
    return items;
  }
  // Answers the index of the first selected child, or -1 when none is.
  static int Selected(CheatListBox* list) {
    QAccessibleInterface* face = Face(list);
    for (int i = 0; i < face->childCount(); ++i) {
      if (face->child(i)->state().selected) return i;
    }
    return -1;
  }
};

TEST_F(CheatAccessibilityTest, TheListsReadTheirItemsAndTheHighlightedOne) {
  Click(StackFace(2, 2), Qt::RightButton);
  ASSERT_TRUE(form.suitPanel->isVisible());
  for (CheatListBox* list : {form.suitList, form.rankList}) {
    EXPECT_EQ(Face(list)->role(), QAccessible::List);
    EXPECT_FALSE(Face(list)->text(QAccessible::Name).isEmpty());
    EXPECT_FALSE(Face(list)->text(QAccessible::Description).isEmpty());
  }
  EXPECT_EQ(Items(form.suitList), QStringList({"Spades", "Hearts", "Clubs", "Diamonds", "More Time",
                                               "Less Time", "Win Game"}));
  HoverList(form.suitList, Item(Hearts));
  EXPECT_EQ(Selected(form.suitList), Hearts);
  ClickItem(form.suitList, Hearts);
  ASSERT_TRUE(form.rankPanel->isVisible());
  const QStringList ranks = Items(form.rankList);
  ASSERT_EQ(ranks.size(), 13);
  EXPECT_EQ(ranks.front(), "Ace");
  EXPECT_EQ(ranks.back(), "King");
  HoverList(form.rankList, Item(9));
  EXPECT_EQ(Selected(form.rankList), 9);
  EXPECT_EQ(Selected(form.suitList), Hearts);
}

TEST_F(CheatAccessibilityTest, TheReservesPopupReadsItsCommands) {
  Click(ReserveCard(1), Qt::RightButton);
  ASSERT_TRUE(form.reserveMenu->isVisible());
  QAccessibleInterface* face = Face(form.reserveMenu);
  EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
  ASSERT_EQ(face->childCount(), 2);
  EXPECT_EQ(face->child(0)->text(QAccessible::Name), "Add");
  EXPECT_TRUE(face->child(0)->state().disabled);
  EXPECT_EQ(face->child(1)->text(QAccessible::Name), "Remove");
  EXPECT_FALSE(face->child(1)->state().disabled);
  form.reserveMenu->hide();
}

TEST_F(CheatAccessibilityTest, TheTablesDescriptionFollowsTheCheatEdits) {
  auto description = [this] { return Face(form.tableImage)->text(QAccessible::Description); };
  Click(ReserveCard(1), Qt::RightButton);
  ChoosePopupItem(form.removeItem);
  ASSERT_EQ(form.session.game.ReserveCount, 15);
  EXPECT_TRUE(description().contains("Reserve of 15 cards: ")) << description().toStdString();

  ChooseCard(StackFace(2, 2), Hearts, 12);
  EXPECT_TRUE(
      description().contains("Row 2: empty pile; stack of 6 cards showing Queen of Hearts;"))
      << description().toStdString();
}

}  // namespace
}  // namespace tarvine::ui
