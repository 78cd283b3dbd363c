// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play in the window: the keys reach the session from the table's focus, the cursor's
// frame stands where the core lays it out, over the table and never in it, and assistive tools
// find the places as the table's items, the cursor's place focused and told of every move.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <vector>

#include "core/drawing/cursor_frame.h"
#include "core/rules/table_words.h"
#include "form1_fixture.h"
#include "ui/announcer.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

class KeyboardPlayTest : public Form1Test {
 protected:
  // The same generator state gives the same cards at each run, which the picks and drops below
  // depend on.
  KeyboardPlayTest() { DealFrom(12345); }

  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) QTest::keyClick(&form, key);
  }
  QRect FrameAt(Place place) const {
    return ToQRect(CursorFrame(form.session.game, form.clientArea->width(), place));
  }
  QAccessibleInterface* Table() const {
    return QAccessible::queryAccessibleInterface(form.tableImage);
  }
  QString FocusedName() const {
    QAccessibleInterface* focused = Table()->focusChild();
    return focused ? focused->text(QAccessible::Name) : QStringLiteral("<none>");
  }
  QString Named(Place place) const {
    return QString::fromStdString(PlaceName(form.session.game, place.Column, place.Row));
  }
};

TEST_F(KeyboardPlayTest, TheFrameFollowsTheKeysOverTheTableAndAPressHidesIt) {
  EXPECT_TRUE(form.tableImage->hasFocus());
  EXPECT_FALSE(form.cursorFrame->isVisible());
  const QImage table = form.tableImage->grab().toImage();
  Keys({Qt::Key_Right});
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt(kFirstStack));
  Keys({Qt::Key_Right, Qt::Key_End, Qt::Key_Right, Qt::Key_Right});
  const Place reserve{5, 16};
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt(reserve));
  EXPECT_EQ(form.tableImage->grab().toImage(), table) << "the frame is not drawn into the table";

  // The frame's ring in its colour, its inside letting the table through.
  const QImage frame = form.clientArea->grab(FrameAt(reserve)).toImage();
  const QColor colour = ToColor(kCursorColour);
  for (int i = 0; i < kCursorRing; ++i) {
    EXPECT_EQ(frame.pixelColor(i, frame.height() / 2), colour);
    EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() - 1 - i), colour);
  }
  EXPECT_EQ(frame.pixelColor(kCursorRing, kCursorRing),
            table.pixelColor(FrameAt(reserve).topLeft() + QPoint(kCursorRing, kCursorRing)));

  Press(PileCentre(1, 4));
  Release(PileCentre(1, 4));
  EXPECT_FALSE(form.cursorFrame->isVisible());
  Keys({Qt::Key_Up});
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt(reserve));
}

TEST_F(KeyboardPlayTest, SpaceAndEnterClickAtTheCursorAndEscapePutsBack) {
  Keys({Qt::Key_Down, Qt::Key_Space});
  ASSERT_TRUE(form.carriedImage->isVisible());
  Keys({Qt::Key_Left});
  const ClientPoint corner =
      CarriedImageCorner(form.session.game, form.clientArea->width(), {1, 2});
  EXPECT_EQ(form.carriedImage->pos(), QPoint(corner.X, corner.Y));
  EXPECT_GT(form.cursorFrame->y(), 0);
  QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_TRUE(form.undoItem->isEnabled()) << "the empty build pile took the card";
  const Game& game = form.session.game;
  EXPECT_FALSE(game.Pile(1, 2).Empty);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(game.Pile(1, 2).Empty) << "Ctrl+Z still undoes";
  Keys({Qt::Key_Right, Qt::Key_Return});
  EXPECT_TRUE(form.carriedImage->isVisible());
  Keys({Qt::Key_Escape});
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_TRUE(game.Pile(2, 2).FaceUp) << "the card is back on its stack";
  EXPECT_EQ(game.Pile(2, 2).StackIndex, 1);
  // A key with Ctrl or Alt held is another key.
  QTest::keyClick(&form, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(form.carriedImage->isVisible());
}

// The window tells the session which presses are a held key's repeats: a repeated Space then
// picks nothing up and a repeated Escape puts nothing back, while a repeated arrow moves.
TEST_F(KeyboardPlayTest, AHeldKeysRepeatsReachTheSessionAsRepeats) {
  const auto held = [this](Qt::Key key) {
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&form, &repeat);
  };
  Keys({Qt::Key_Down});
  held(Qt::Key_Space);
  EXPECT_FALSE(form.carriedImage->isVisible());
  Keys({Qt::Key_Space});
  ASSERT_TRUE(form.carriedImage->isVisible());
  held(Qt::Key_Escape);
  EXPECT_TRUE(form.carriedImage->isVisible());
  held(Qt::Key_Down);
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt({2, 3}));
}

TEST_F(KeyboardPlayTest, PauseHidesTheFrameAndTheKeysWaitForTheResume) {
  Keys({Qt::Key_Down, Qt::Key_Down});
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_FALSE(form.cursorFrame->isVisible());
  Keys({Qt::Key_Down, Qt::Key_Space});
  EXPECT_FALSE(form.carriedImage->isVisible());
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt({2, 3}));
}

TEST_F(KeyboardPlayTest, ThePlacesAreTheTablesItemsAndTheCursorsIsFocused) {
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::List);
  EXPECT_EQ(table->text(QAccessible::Name), "Card table");
  ASSERT_EQ(table->childCount(), 14 + 16);
  EXPECT_EQ(table->child(0)->text(QAccessible::Name), Named({1, 1}));
  EXPECT_EQ(table->child(2)->text(QAccessible::Name), Named({1, 2}));
  EXPECT_EQ(table->child(29)->text(QAccessible::Name), Named({5, 16}));
  EXPECT_EQ(table->child(29)->role(), QAccessible::ListItem);
  const QRect card = table->child(29)->rect();
  EXPECT_EQ(card.size(), QSize(55, 80));
  EXPECT_EQ(table->childAt(card.center().x(), card.center().y()), table->child(29));

  Keys({Qt::Key_Right, Qt::Key_Down});
  EXPECT_EQ(FocusedName(), Named({2, 3}));
  EXPECT_TRUE(table->child(7)->state().focused);
  EXPECT_EQ(table->indexOfChild(table->focusChild()), 7);
  // Each move's words shown anew by the announcer, a notification beside the table, whose
  // showing a screen reader speaks; a cursor move tells nothing.
  QAccessibleInterface* speaker = QAccessible::queryAccessibleInterface(form.announcer);
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(speaker->role(), QAccessible::Notification);
  Keys({Qt::Key_Space});
  const QString picked =
      "Picked up " +
      QString::fromStdString(CardWords(form.session.game.Card(form.session.game.MoveBottom)));
  EXPECT_TRUE(form.announcer->isVisible());
  EXPECT_EQ(speaker->text(QAccessible::Name), picked);
  EXPECT_EQ(FocusedName(), Named({2, 3})) << "the place's name tells it carried";
  form.announcer->hide();
  Keys({Qt::Key_Left});
  EXPECT_FALSE(form.announcer->isVisible()) << "a move of the cursor tells nothing";
  Keys({Qt::Key_Space});
  EXPECT_EQ(
      FocusedName(),
      "Build pile, column 1 row 3: " +
          QString::fromStdString(CardWords(form.session.game.Card(form.session.game.MoveBottom))));
  EXPECT_TRUE(form.announcer->isVisible());
  EXPECT_TRUE(speaker->text(QAccessible::Name).startsWith("Put "))
      << speaker->text(QAccessible::Name).toStdString();
  EXPECT_EQ(table->focusChild()->text(QAccessible::Description), "") << "told once, not twice";
}

// Each place's one action, press, is the cursor's key there: the cursor goes to the place and
// picks up or puts down, once the window's events run, as a key's do.
TEST_F(KeyboardPlayTest, APlacesActionPicksUpOrPutsDownThere) {
  const QString press = QAccessibleActionInterface::pressAction();
  QAccessibleActionInterface* stack = Table()->child(7)->actionInterface();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->actionNames(), QStringList{press});
  EXPECT_EQ(stack->localizedActionDescription(press),
            "Pick up the cards here, or put the carried cards down here");
  EXPECT_TRUE(stack->keyBindingsForAction(press).isEmpty());

  stack->doAction(press);
  EXPECT_FALSE(form.carriedImage->isVisible()) << "queued, as a key is";
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.carriedImage->isVisible());
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt({2, 3}));
  EXPECT_EQ(FocusedName(), Named({2, 3}));
  const QString card =
      QString::fromStdString(CardWords(form.session.game.Card(form.session.game.MoveBottom)));
  QAccessibleInterface* speaker = QAccessible::queryAccessibleInterface(form.announcer);
  EXPECT_EQ(speaker->text(QAccessible::Name), "Picked up " + card);

  Table()->child(6)->actionInterface()->doAction(press);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_EQ(FocusedName(), "Build pile, column 1 row 3: " + card);
  EXPECT_EQ(speaker->text(QAccessible::Name), "Put " + card + " on Build pile, column 1 row 3");
}

}  // namespace
}  // namespace tarvine::ui
