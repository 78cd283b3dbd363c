// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four windows as the program creates them, on the offscreen platform, with scripted boxes.
// Mouse input goes through the window system's path (QTEST_QPA_MOUSE_HANDLING), so Qt's own
// routing and implicit grabs apply, and the cursor is placed where each event happens, since the
// pile mapping reads the cursor.

#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "core/rules/model.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/about.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/cardshs.h"

namespace tarvine::ui {

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() {
    form.lowTimesWindow = &form2;
    form.aboutWindow = &about;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    Activate(&form);
  }

  static void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
  }

  // Deals the game that the generator state gives.
  void DealFrom(std::uint32_t state) {
    form.Route([&] {
      form.session.game.Rng.SetState(state);
      Deal(form.session.game, form.session);
    });
  }

  QPoint InWindow(QWidget* widget, QPoint at) const { return widget->mapTo(&form, at); }

  void PointerAt(QWidget* widget, QPoint at) {
    QCursor::setPos(widget->mapToGlobal(at));
    QCoreApplication::processEvents();
  }

  void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    PointerAt(form.clientArea, client);
    QTest::mousePress(form.windowHandle(), button, {}, InWindow(form.clientArea, client));
  }
  void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    PointerAt(form.clientArea, client);
    QTest::mouseRelease(form.windowHandle(), button, {}, InWindow(form.clientArea, client));
  }
  void Click(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
    Press(client, button);
    Release(client, button);
  }
  // The event first: a cursor placed outside every window would make the window system drop
  // the move that follows as one to where the pointer already is.
  void Move(QPoint client) {
    QTest::mouseMove(form.windowHandle(), InWindow(form.clientArea, client));
    PointerAt(form.clientArea, client);
  }

  // The middle of a grid pile's top card as a fresh deal draws it, in client coordinates.
  QPoint PileCentre(int col, int row, int dx = 27) const {
    return {form.clientArea->width() / 5 * col - 72 + dx, 85 * row - 80 + 40};
  }

  ScriptedDialogs dialogs;
  TForm1 form{dialogs};
  TForm2 form2{[this] { return form.LowTimesLines(); }};
  TAboutBox about{form.session.art.AboutIcon};
};

}  // namespace tarvine::ui
