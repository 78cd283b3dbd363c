// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window with autopause unticked, so the gesture on the Deal button can be made, and
// the lists reached by real presses, moves and clicks.

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "form1_fixture.h"
#include "ui/cards/cheat_list.h"

namespace tarvine::ui {

constexpr int Spades = 0, Hearts = 1, Clubs = 2, Diamonds = 3;

class CheatTest : public Form1Test {
 protected:
  CheatTest() {
    DealFrom(2024);
    form.Route([&] { form.session.Autopause = false; });
  }

  // A press and a release on the middle of the Deal button with these keys held.
  void PressDealButton(Qt::KeyboardModifiers keys, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint centre = form.dealButton->rect().center();
    PointerAt(form.dealButton, centre);
    QTest::mousePress(form.windowHandle(), button, keys, InWindow(form.dealButton, centre));
    QTest::mouseRelease(form.windowHandle(), button, keys, InWindow(form.dealButton, centre));
  }

  void EnterCheatMode() {
    dialogs.confirmAnswers.push_back(true);
    PressDealButton(Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(form.session.game.CheatMode);
    dialogs.shown.clear();
  }

  // The middle of item `index` of a list, in the list's coordinates.
  static QPoint Item(int index) { return {30, 16 * index + 8}; }

  void HoverList(CheatListBox* list, QPoint at) {
    QTest::mouseMove(form.windowHandle(), InWindow(list, at));
    PointerAt(list, at);
  }
  void ClickList(CheatListBox* list, QPoint at) {
    HoverList(list, at);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, InWindow(list, at));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, InWindow(list, at));
  }
  void ClickItem(CheatListBox* list, int index) { ClickList(list, Item(index)); }
  void DoubleClickItem(CheatListBox* list, int index) {
    HoverList(list, Item(index));
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, InWindow(list, Item(index)));
  }

  // A right-click on a pile, then a suit and a rank (1 Ace to 13 King) from the lists.
  void ChooseCard(QPoint pile, int suit, int rank) {
    Click(pile, Qt::RightButton);
    ASSERT_TRUE(form.suitPanel->isVisible());
    ClickItem(form.suitList, suit);
    ASSERT_TRUE(form.rankPanel->isVisible());
    ClickItem(form.rankList, rank - 1);
  }

  // An item of the reserve's popup, chosen with the mouse.
  void ChoosePopupItem(QAction* item) {
    ASSERT_TRUE(form.reserveMenu->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.reserveMenu));
    const QPoint at = form.reserveMenu->actionGeometry(item).center();
    QCursor::setPos(form.reserveMenu->mapToGlobal(at));
    QTest::mouseMove(form.reserveMenu->windowHandle(), at);
    QTest::mouseClick(form.reserveMenu->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
  }

  // The face-up card of stack (col, row) and its middle in client coordinates.
  CardRef StackCard(int col, int row) const {
    const TPile& pile = form.session.game.Pile(col, row);
    return pile.StackCards[pile.StackIndex];
  }
  QPoint StackFace(int col, int row) const { return PileCentre(col, row, 13 + 27); }

  // The middle of reserve card i's visible strip.
  QPoint ReserveCard(int i) const {
    return {form.clientArea->width() - 65 + 27, 18 * (i - 1) + 10};
  }
};

}  // namespace tarvine::ui
