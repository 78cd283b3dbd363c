// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QPushButton>

#include "form1_fixture.h"

namespace tarvine::ui {
namespace {

class ClockTest : public Form1Test {
 protected:
  ClockTest() { DealFrom(777); }

  // Drags the face-up card of stack (2, 2) onto the empty build pile (1, 2).
  void MakeAMove() {
    Press(PileCentre(2, 2, 13 + 27));
    Release(PileCentre(1, 2));
    ASSERT_TRUE(form.undoItem->isVisible());
  }

  void ExpectPaused() {
    EXPECT_TRUE(form.session.pause.Paused != 0);
    EXPECT_EQ(form.pauseButton->geometry(), QRect(QPoint(0, 0), form.clientArea->size()));
    EXPECT_EQ(form.pauseButton->text(), "Resume");
    EXPECT_EQ(form.pauseItem->text(), "Resume");
    EXPECT_FALSE(form.dealItem->isEnabled());
    EXPECT_FALSE(form.clockTimer.isActive());
  }

  void ExpectResumed() {
    EXPECT_FALSE(form.session.pause.Paused != 0);
    EXPECT_EQ(form.pauseButton->geometry(), QRect(114, 41, 89, 40));
    EXPECT_EQ(form.pauseButton->text(), "Pause");
    EXPECT_EQ(form.pauseItem->text(), "Pause");
    EXPECT_TRUE(form.dealItem->isEnabled());
  }
};

TEST_F(ClockTest, PauseCoversTheClientAreaAndResumeBringsTheButtonBack) {
  form.PauseButtonClick();
  ExpectPaused();
  const int menuHeight = form.height() - form.clientArea->height();
  form.resize(500, 450 + menuHeight);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.pauseButton->geometry(), QRect(0, 0, 500, 450));
  EXPECT_EQ(form.dealButton->x(), 164);
  form.resize(401, 408 + menuHeight);
  QCoreApplication::processEvents();
  QTest::mouseClick(form.pauseButton, Qt::LeftButton, {}, {300, 300});
  ExpectResumed();
  EXPECT_FALSE(form.clockTimer.isActive());
}

// A running clock keeps its rhythm through further moves: the carried image's moves and the
// next drops must not start a fresh second. The clock's timer may fire up to a twentieth of its
// interval early, so a tenth of the second is let run first to tell a restart apart.
TEST_F(ClockTest, FurtherMovesDoNotRestartTheRunningClock) {
  MakeAMove();
  ASSERT_TRUE(form.clockTimer.isActive());
  while (form.clockTimer.remainingTime() > form.clockTimer.interval() * 9 / 10) {
  }
  const int remaining = form.clockTimer.remainingTime();
  const std::int32_t seconds = form.session.game.ElapsedTime;
  Press(PileCentre(1, 2));
  Move({200, 200});
  Release(PileCentre(4, 2));
  ASSERT_FALSE(form.session.game.Pile(4, 2).Empty);
  EXPECT_TRUE(form.clockTimer.isActive());
  if (form.session.game.ElapsedTime != seconds) GTEST_SKIP() << "a tick came in between";
  EXPECT_LE(form.clockTimer.remainingTime(), remaining);
}

TEST_F(ClockTest, F3PausesAndResumesARunningClock) {
  MakeAMove();
  ASSERT_TRUE(form.clockTimer.isActive());
  QTest::keyClick(&form, Qt::Key_F3);
  ExpectPaused();
  QTest::keyClick(&form, Qt::Key_F3);
  ExpectResumed();
  EXPECT_TRUE(form.clockTimer.isActive());
}

TEST_F(ClockTest, WhilePausedThePressesReachTheCoverNotTheTable) {
  form.PauseButtonClick();
  const Game before = form.session.game;
  Press(PileCentre(2, 2, 13 + 27));
  Release(PileCentre(2, 2, 13 + 27));
  EXPECT_FALSE(form.session.pause.Paused != 0);
  EXPECT_EQ(form.session.game.Arena, before.Arena);
  EXPECT_FALSE(form.carriedImage->isVisible());
}

// The state before one tick and what the tick must leave: `active` says whether the game's window
// is the active one.
struct TickCase {
  const char* name;
  std::int32_t elapsed;
  bool active;
  bool autopause;
  std::int32_t elapsedAfter;
  bool pausedAfter;
};

TEST_F(ClockTest, TicksCountPauseOrDoNothing) {
  const TickCase cases[] = {
      {"counts while active", 5, true, true, 6, false},
      {"autopause on an inactive tick", 5, false, true, 5, true},
      {"counts inactive without autopause", 5, false, false, 6, false},
      {"the ceiling, active", 9999, true, true, 9999, false},
      {"the ceiling pauses an inactive window", 9999, false, false, 9999, true},
      {"the last second is counted", 9998, true, false, 9999, false},
  };
  QWidget elsewhere;
  elsewhere.show();
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (form.session.pause.Paused != 0) form.PauseButtonClick();
    form.session.game.ElapsedTime = c.elapsed;
    form.Route([&] { form.session.Autopause = c.autopause; });
    Activate(c.active ? static_cast<QWidget*>(&form) : &elsewhere);
    ASSERT_EQ(form.isActiveWindow(), c.active);
    form.Timer1Timer();
    EXPECT_EQ(form.session.game.ElapsedTime, c.elapsedAfter);
    EXPECT_EQ((form.session.pause.Paused != 0), c.pausedAfter);
    if (c.elapsedAfter != c.elapsed) {
      EXPECT_EQ(form.clockPanel->text(), QString("Time: %1 ").arg(c.elapsedAfter));
    }
  }
}

TEST_F(ClockTest, AnOpenAboutBoxAutopausesAndTheGameStaysPaused) {
  MakeAMove();
  dialogs.whileModal = [this](QDialog& box) {
    Activate(&box);
    form.Timer1Timer();
  };
  form.aboutItem->trigger();
  Activate(&form);
  ExpectPaused();
  EXPECT_EQ(form.session.game.ElapsedTime, 0);
}

TEST_F(ClockTest, WithoutAutopauseTheClockCountsBehindTheAboutBox) {
  MakeAMove();
  form.autopauseItem->trigger();
  dialogs.whileModal = [this](QDialog& box) {
    Activate(&box);
    form.Timer1Timer();
  };
  form.aboutItem->trigger();
  EXPECT_FALSE(form.session.pause.Paused != 0);
  EXPECT_EQ(form.session.game.ElapsedTime, 1);
  EXPECT_TRUE(form.clockTimer.isActive());
}

TEST_F(ClockTest, ADealStopsTheClockAndKeepsTheLastTimeShown) {
  MakeAMove();
  form.Timer1Timer();
  form.Timer1Timer();
  form.dealItem->trigger();
  EXPECT_FALSE(form.clockTimer.isActive());
  EXPECT_EQ(form.clockPanel->text(), "Time: 2 ");
  EXPECT_EQ(form.session.game.ElapsedTime, 0);
  EXPECT_FALSE(form.undoItem->isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace tarvine::ui
