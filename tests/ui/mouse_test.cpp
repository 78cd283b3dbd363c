// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QPushButton>

#include "form1_fixture.h"

namespace tarvine::ui {
namespace {

// A fresh deal: stack (2, 2) shows its face-up card 13 pixels right of its backs; the build pile
// (1, 2) below the court row is empty and takes any run.
class MouseTest : public Form1Test {
 protected:
  // A fixed deal, so that the same cards lie under the same points at each run.
  MouseTest() { DealFrom(12345); }

  // Read this before picking up, because the pick takes the card off the stack.
  CardRef StackTop(int col, int row) const {
    const TPile& pile = form.session.game.Pile(col, row);
    return pile.StackCards[pile.StackIndex];
  }

  // These initialisers run after the base constructor has shown the form, so PileCentre works with
  // the real client width, and before the deal, which they don't depend on.
  const QPoint stack = PileCentre(2, 2, 13 + 27);
  const QPoint emptyPile = PileCentre(1, 2);
};

TEST_F(MouseTest, DragPicksOnPressFollowsThePointerAndDropsOnRelease) {
  const CardRef carried = StackTop(2, 2);
  Press(stack);
  EXPECT_TRUE(form.carriedImage->isVisible());
  EXPECT_FALSE(form.dealButton->isEnabled());
  EXPECT_FALSE(form.dragCardsItem->isEnabled());
  Move({200, 200});
  EXPECT_EQ(form.carriedImage->geometry(), QRect(174, 160, 55, 80));
  Move(emptyPile);
  Release(emptyPile);
  EXPECT_FALSE(form.carriedImage->isVisible());
  const TPile& target = form.session.game.Pile(1, 2);
  ASSERT_FALSE(target.Empty);
  EXPECT_EQ(target.BottomCard, carried);
  EXPECT_TRUE(form.undoItem->isVisible());
  EXPECT_TRUE(form.undoItem->isEnabled());
  EXPECT_TRUE(form.dealButton->isEnabled());
  EXPECT_TRUE(form.clockTimer.isActive());
  EXPECT_EQ(form.clockTimer.interval(), 1000);
  EXPECT_EQ(form.clockPanel->text(), "Time: 0 ");
}

TEST_F(MouseTest, TheDragKeepsThePointerEvenOutsideTheWindow) {
  Press(stack);
  Move({-30, 500});
  EXPECT_EQ(form.carriedImage->geometry(), QRect(0, 307, 55, 80));
  Move(emptyPile);
  Release(emptyPile);
  EXPECT_FALSE(form.session.game.Pile(1, 2).Empty);
}

TEST_F(MouseTest, ClickPicksOnReleaseAndTheNextClickOnTheImageDrops) {
  form.dragCardsItem->trigger();
  const CardRef carried = StackTop(2, 2);
  Press(stack);
  EXPECT_FALSE(form.carriedImage->isVisible());
  Release(stack);
  ASSERT_TRUE(form.carriedImage->isVisible());
  Move(emptyPile);
  ASSERT_TRUE(form.carriedImage->geometry().contains(emptyPile));
  Click(emptyPile);
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_EQ(form.session.game.Pile(1, 2).BottomCard, carried);
}

TEST_F(MouseTest, MovesOverTheImageCentreItOnThePointer) {
  form.dragCardsItem->trigger();
  Click(stack);
  ASSERT_TRUE(form.carriedImage->isVisible());
  form.Route([&] {
    form.session.game.Window.TempPicLeft = 100;
    form.session.game.Window.TempPicTop = 100;
  });
  const QPoint at = InWindow(form.clientArea, form.carriedImage->pos() + QPoint(10, 10));
  QCursor::setPos(form.mapToGlobal(at));
  QTest::mouseMove(form.windowHandle(), at);
  EXPECT_EQ(form.carriedImage->pos(), QPoint(83, 70));
}

TEST_F(MouseTest, RightAndMiddleButtonsNeitherPickNorDrop) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Click(stack, button);
    EXPECT_FALSE(form.carriedImage->isVisible());
  }
  form.dragCardsItem->trigger();
  Click(stack);
  ASSERT_TRUE(form.carriedImage->isVisible());
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Click(emptyPile, button);
    EXPECT_TRUE(form.carriedImage->isVisible());
    EXPECT_TRUE(form.session.game.Pile(1, 2).Empty);
  }
}

TEST_F(MouseTest, PressesOutsideEveryPileChangeNothing) {
  const Game before = form.session.game;
  for (QPoint outside : {QPoint(3, 200), QPoint(100, 2), QPoint(60, 380)}) {
    Click(outside);
    EXPECT_FALSE(form.carriedImage->isVisible());
  }
  form.dragCardsItem->trigger();
  for (QPoint outside : {QPoint(3, 200), QPoint(100, 2)}) {
    Click(outside);
    EXPECT_FALSE(form.carriedImage->isVisible());
  }
  EXPECT_EQ(form.session.game.Arena, before.Arena);
  EXPECT_EQ(form.session.game.Deck, before.Deck);
}

TEST_F(MouseTest, TheDealButtonsMovesAreTranslatedToTheClient) {
  form.dragCardsItem->trigger();
  Click(stack);
  ASSERT_TRUE(form.carriedImage->isVisible());
  form.FormMouseMove(form.dealButton, {}, 10, 5);
  EXPECT_EQ(form.carriedImage->pos(), QPoint(114 + 10 - 26, 0));
  // While a card is carried the button is disabled and its moves reach the window itself.
  PointerAt(form.dealButton, {40, 20});
  QTest::mouseMove(form.windowHandle(), InWindow(form.dealButton, {40, 20}));
  EXPECT_EQ(form.carriedImage->pos(), QPoint(114 + 40 - 26, 0));
}

TEST_F(MouseTest, AClickOnTheDisabledDealButtonDropsOnItsPlace) {
  form.dragCardsItem->trigger();
  const TPile dealt = form.session.game.Pile(2, 2);
  Click(stack);
  ASSERT_TRUE(form.carriedImage->isVisible());
  ASSERT_FALSE(form.dealButton->isEnabled());
  const QPoint onDeal = form.dealButton->geometry().center();
  Move(onDeal);
  Click(onDeal);
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_EQ(form.session.game.Pile(2, 2), dealt);
  EXPECT_FALSE(form.undoItem->isVisible());
}

TEST_F(MouseTest, MovesWithNothingCarriedLeaveTheImageWhereItWas) {
  const QRect before = form.carriedImage->geometry();
  Move({200, 200});
  form.FormMouseMove(form.dealButton, {}, 10, 5);
  EXPECT_EQ(form.carriedImage->geometry(), before);
  EXPECT_FALSE(form.carriedImage->isVisible());
}

TEST_F(MouseTest, UndoTakesTheMoveBack) {
  Press(stack);
  // No Move is sent in between: the pile is chosen by where the button is released.
  Release(emptyPile);
  ASSERT_FALSE(form.session.game.Pile(1, 2).Empty);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(form.session.game.Pile(1, 2).Empty);
}

}  // namespace
}  // namespace tarvine::ui
