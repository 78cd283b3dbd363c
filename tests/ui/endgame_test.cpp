// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "form1_fixture.h"

namespace tarvine::ui {
namespace {

using Kind = ScriptedDialogs::Kind;

// Ends games in the form's session and checks which boxes open, in which order, and what the
// low-time table, the labels and the settings file hold afterwards. Win calls EndGame directly,
// while other tests start from a mouse drop, a menu action or closing the window. Boxes take their
// answers from queues in dialogs, so a test queues them before the step that opens the box and
// then reads dialogs.shown in order. The low-time table counts its places from 1, the lines shown
// in the window from 0.
class EndGameTest : public Form1Test {
 protected:
  // ElapsedTime has to be set before EndGame, which takes the score from it.
  void Win(std::int32_t elapsed) {
    form.Route([&] {
      form.session.game.ElapsedTime = elapsed;
      form.session.EndGame(true);
    });
  }
  QStringList shownLines;
  // Copies the lines while the window is up, so it must be called before the step that opens it.
  // Comparing addresses keeps other modal windows from overwriting shownLines.
  void RecordLowTimesWindow() {
    dialogs.whileModal = [this](QDialog& window) {
      if (&window == &form2) shownLines = form2.Lines();
    };
  }
};

TEST_F(EndGameTest, AFirstWinIsAPersonalBestAndALowTime) {
  RecordLowTimesWindow();
  dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
  Win(350);
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
  EXPECT_EQ(dialogs.shown[0].caption, "Tarvine") << "titled as the window";
  EXPECT_EQ(dialogs.shown[0].text, "Good job!  Your time was 350.  You got a new personal best.");
  EXPECT_EQ(dialogs.shown[1].kind, Kind::Input);
  EXPECT_EQ(dialogs.shown[1].caption, "Congrats!");
  EXPECT_EQ(dialogs.shown[1].text, "You got a low time.  Please enter your name.");
  EXPECT_EQ(dialogs.shown[1].defaultText, "New Player");
  EXPECT_EQ(dialogs.shown[2].kind, Kind::Modal);
  EXPECT_EQ(dialogs.shown[2].caption, "Low Times");

  EXPECT_EQ(form.statusText->text(), "Time to beat: 350");
  EXPECT_EQ(form.session.BestTime, 350);
  EXPECT_EQ(form.session.PlayerName, "Ann");
  EXPECT_EQ(form.clockPanel->text(), "Time: 350 ");
  EXPECT_FALSE(form.clockTimer.isActive());
  const QStringList expected = {"Knock Me Off!    100", "Knock Me Off!    200",
                                "Knock Me Off!    300", "Ann    350",
                                "Knock Me Off!    400", "Knock Me Off!    500",
                                "Knock Me Off!    600", "Knock Me Off!    700",
                                "Knock Me Off!    800", "Knock Me Off!    900"};
  EXPECT_EQ(shownLines, expected);
}

TEST_F(EndGameTest, TheFourthSuitDroppedByMouseEndsTheGameAndDealsAgain) {
  DealFrom(99);
  form.session.game.CompletedSuits = 3;
  TPile& build = form.session.game.Pile(1, 2);
  build.Empty = false;
  build.BottomCard = CardNumber(1, 1);
  build.TopCard = CardNumber(1, 12);
  TPile& stack = form.session.game.Pile(2, 2);
  stack.StackCards[stack.StackIndex] = CardNumber(1, 13);
  form.session.game.ElapsedTime = 350;
  dialogs.inputAnswers.push_back(std::nullopt);

  Press(PileCentre(2, 2, 13 + 27));
  Release(PileCentre(1, 2));

  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].text, "Good job!  Your time was 350.  You got a new personal best.");
  EXPECT_EQ(form.session.lowTimes[4].Name, "New Player");
  EXPECT_EQ(form.session.lowTimes[4].Time, 350);
  EXPECT_EQ(form.session.game.CompletedSuits, 0);
  EXPECT_EQ(form.session.game.ElapsedTime, 0);
  EXPECT_FALSE(form.undoItem->isVisible());
  EXPECT_FALSE(form.clockTimer.isActive());
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_EQ(form.clockPanel->text(), "Time: 350 ");
}

TEST_F(EndGameTest, ANewDealDropsTheCarriedCards) {
  form.dragCardsItem->trigger();
  Click(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.carriedImage->isVisible());
  form.dealItem->trigger();
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_FALSE(form.session.game.Window.TempPicVisible);
  EXPECT_TRUE(form.dealButton->isEnabled());
  EXPECT_TRUE(form.dragCardsItem->isEnabled());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EndGameTest, CancelInThePromptKeepsThePreviousName) {
  dialogs.inputAnswers.push_back(QStringLiteral("Bo"));
  Win(350);
  dialogs.shown.clear();
  dialogs.inputAnswers.push_back(std::nullopt);
  Win(360);
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].text, "Good job!  Your time was 360.");
  EXPECT_EQ(dialogs.shown[1].defaultText, "Bo");
  EXPECT_EQ(form.session.PlayerName, "Bo");
  EXPECT_EQ(form.session.lowTimes[5].Name, "Bo");
  EXPECT_EQ(form.session.lowTimes[5].Time, 360);
  EXPECT_EQ(form.statusText->text(), "Time to beat: 350");
}

TEST_F(EndGameTest, GamesThatShowNothing) {
  struct Case {
    const char* name;
    std::int32_t elapsed;
    bool won;
  };
  const Case cases[] = {{"a loss", 500, false},
                        {"a win at 0", 0, true},
                        {"the tenth time, no personal best", 1000, true}};
  form.session.BestTime = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.Route([&] {
      form.session.game.ElapsedTime = c.elapsed;
      form.session.EndGame(c.won);
    });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form.clockPanel->text(), QString("Time: %1 ").arg(c.elapsed));
    EXPECT_EQ(form.session.lowTimes, DefaultLowTimes());
  }
}

TEST_F(EndGameTest, CheatModeShowsTheMessageButRecordsNothing) {
  form.session.game.CheatMode = true;
  Win(200);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
  // Cheat mode still moves the personal best to 200. Only the table, where 200 would have earned a
  // place, stays as it was.
  EXPECT_EQ(form.session.BestTime, 200);
  EXPECT_EQ(form.session.lowTimes, DefaultLowTimes());
}

TEST_F(EndGameTest, ClosingTheWindowShowsNothingAndWritesTheSettings) {
  QFile::remove(QStringLiteral("tarvine2.dat"));
  form.session.game.ElapsedTime = 37;
  form.close();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(form.clockPanel->text(), "Time: 37 ");
  EXPECT_EQ(QFileInfo(QStringLiteral("tarvine2.dat")).size(), 2838);
}

TEST_F(EndGameTest, ClearingAsksAndOnlyOkResets) {
  dialogs.inputAnswers.push_back(QStringLiteral("Cy"));
  Win(150);
  const LowTimes withCy = form.session.lowTimes;
  dialogs.shown.clear();
  dialogs.confirmAnswers = {false, true};
  form.clearLowTimesItem->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Confirm);
  EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to delete these low times?");
  EXPECT_EQ(dialogs.shown[0].icon, BoxIcon::Question);
  EXPECT_EQ(form.session.lowTimes, withCy);
  form.clearLowTimesItem->trigger();
  EXPECT_EQ(form.session.lowTimes, DefaultLowTimes());
  EXPECT_EQ(form.session.BestTime, 150);
  EXPECT_EQ(form.session.PlayerName, "Cy");
}

TEST_F(EndGameTest, TheLowTimesWindowListsTheTableAtEveryShowing) {
  RecordLowTimesWindow();
  form.lowTimesItem->trigger();
  ASSERT_EQ(shownLines.size(), 10);
  EXPECT_EQ(shownLines[0], "Knock Me Off!    100");
  EXPECT_EQ(shownLines[9], "Knock Me Off!    1000");
  form.session.lowTimes[1].Name = "Di";
  form.lowTimesItem->trigger();
  EXPECT_EQ(shownLines[0], "Di    100");
}

TEST(LowTimesWindow, HasItsLookAndCloseEndsIt) {
  TForm2 window([] { return QStringList{"a    1", "b    2"}; });
  EXPECT_EQ(window.windowTitle(), "Low Times");
  EXPECT_EQ(window.size(), QSize(273, 220));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(window.lowTimesText->geometry(), QRect(8, 8, 257, 161));
  EXPECT_TRUE(window.lowTimesText->isReadOnly());
  EXPECT_EQ(window.closeButton->text(), "&Close");
  EXPECT_EQ(window.closeButton->geometry(), QRect(88, 176, 89, 33));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.Lines(), (QStringList{"a    1", "b    2"}));
  EXPECT_EQ(window.lowTimesText->document()->firstBlock().blockFormat().alignment(),
            Qt::AlignHCenter);
  EXPECT_EQ(QApplication::focusWidget(), window.closeButton);
  // Tab reaches the list, whose arrows go from line to line, and comes back to Close.
  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.lowTimesText);
  QTest::keyClick(window.lowTimesText, Qt::Key_Down);
  EXPECT_EQ(window.lowTimesText->textCursor().block().text(), "b    2");
  QTest::keyClick(window.lowTimesText, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.closeButton);
  QTest::mouseClick(window.lowTimesText, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), window.closeButton) << "a click leaves the focus on Close";
  QTest::mouseClick(window.closeButton, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tarvine::ui
