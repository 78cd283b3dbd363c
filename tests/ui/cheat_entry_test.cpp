// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>

#include "cheat_fixture.h"

namespace tarvine::ui {
namespace {

using Kind = ScriptedDialogs::Kind;

// Adds a real move to the cheat fixture, since a move is what starts the clock in an ordinary
// game.
class CheatEntryTest : public CheatTest {
 protected:
  // Drags the face-up card of stack (2, row) onto the empty build pile (1, row).
  void MakeAMove(int row) {
    // The press lands on the middle of the face-up card, and the release on the build pile of the
    // same row. The target must be empty, so a test uses another row for a second move in the same
    // deal.
    Press(StackFace(2, row));
    Release(PileCentre(1, row));
    ASSERT_FALSE(form.session.game.Pile(1, row).Empty);
  }
};

// One row of the gesture table: what is held, pressed and answered, then what must follow.
struct GestureCase {
  const char* name;
  Qt::KeyboardModifiers keys;
  Qt::MouseButton button;
  bool autopause;
  bool answer;  // OK, or Cancel, when asked
  bool asks;
  bool deals;  // the button's own click
};

constexpr Qt::KeyboardModifiers ShiftAlt = Qt::ShiftModifier | Qt::AltModifier;

TEST_F(CheatEntryTest, OnlyShiftAndAltWithoutAutopauseAskAndAnAskingPressNeverDeals) {
  const GestureCase cases[] = {
      {"Shift+Alt, OK", ShiftAlt, Qt::LeftButton, false, true, true, false},
      {"Shift+Alt, right button, OK", ShiftAlt, Qt::RightButton, false, true, true, false},
      {"Shift+Alt+Ctrl, OK", ShiftAlt | Qt::ControlModifier, Qt::LeftButton, false, true, true,
       false},
      {"Shift+Alt, Cancel", ShiftAlt, Qt::LeftButton, false, false, true, false},
      {"Shift alone", Qt::ShiftModifier, Qt::LeftButton, false, true, false, true},
      {"Alt alone", Qt::AltModifier, Qt::LeftButton, false, true, false, true},
      {"Alt alone, right button", Qt::AltModifier, Qt::RightButton, false, true, false, false},
      {"autopause ticked, right button", ShiftAlt, Qt::RightButton, true, true, false, false},
      {"autopause ticked, left button", ShiftAlt, Qt::LeftButton, true, true, false, true},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.name);
    DealFrom(2024);
    dialogs.shown.clear();
    dialogs.confirmAnswers = {c.answer};
    form.Route([&] { form.session.Autopause = c.autopause; });
    QSignalSpy clicks(form.dealButton, &QPushButton::clicked);
    const std::uint32_t generator = form.session.game.Rng.State();

    PressDealButton(c.keys, c.button);

    const bool entered = c.asks && c.answer;
    EXPECT_EQ(form.session.game.CheatMode, entered);
    EXPECT_EQ(form.optionsMenu->menuAction()->isChecked(), entered);
    EXPECT_EQ(clicks.count(), c.deals ? 1 : 0);
    EXPECT_EQ(form.session.game.Rng.State() != generator, c.deals);
    EXPECT_FALSE(form.dealButton->isDown());
    if (c.asks) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].kind, Kind::Confirm);
      EXPECT_EQ(dialogs.shown[0].caption, "Information");
      EXPECT_EQ(dialogs.shown[0].text, "Entering Cheat Mode");
      EXPECT_EQ(dialogs.shown[0].icon, BoxIcon::Information);
    } else {
      EXPECT_TRUE(dialogs.shown.empty());
    }
  }
}

TEST_F(CheatEntryTest, TheClockStaysWhereItWasUntilTheNextDeal) {
  MakeAMove(2);
  form.Timer1Timer();
  form.Timer1Timer();
  ASSERT_TRUE(form.clockTimer.isActive());
  EnterCheatMode();
  EXPECT_FALSE(form.clockTimer.isActive());
  EXPECT_EQ(form.session.game.Window.Timer1Tag, 0);
  EXPECT_EQ(form.clockPanel->text(), "Time: 2 ");

  MakeAMove(3);
  form.PauseButtonClick();
  form.PauseButtonClick();
  EXPECT_FALSE(form.clockTimer.isActive());
  EXPECT_EQ(form.clockPanel->text(), "Time: 2 ");

  form.dealItem->trigger();
  EXPECT_FALSE(form.session.game.CheatMode);
  EXPECT_FALSE(form.optionsMenu->menuAction()->isChecked());
  MakeAMove(2);
  EXPECT_TRUE(form.clockTimer.isActive());
  EXPECT_EQ(form.clockTimer.interval(), 1000);
}

TEST_F(CheatEntryTest, RepeatingTheGestureInCheatModeAsksAgainAndChangesNothing) {
  EnterCheatMode();
  // A copy of the whole game, so any change the second question made would show.
  const Game before = form.session.game;
  dialogs.confirmAnswers = {false};
  PressDealButton(ShiftAlt);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(form.session.game, before);
}

TEST_F(CheatEntryTest, TheGestureNeedsTheButtonToTakePresses) {
  // While a card is carried the button is disabled and its presses are the table's.
  form.dragCardsItem->trigger();
  Click(StackFace(2, 2));
  ASSERT_TRUE(form.carriedImage->isVisible());
  PressDealButton(ShiftAlt);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(form.session.game.CheatMode);

  Click(PileCentre(1, 2));
  ASSERT_FALSE(form.carriedImage->isVisible());
  form.PauseButtonClick();
  PressDealButton(ShiftAlt);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(form.session.pause.Paused != 0);
}

}  // namespace
}  // namespace tarvine::ui
