// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/cheat.h"
#include "recording_window.h"

namespace tarvine {
namespace {

// Drives the game clock through its states, then checks the pause button that stops it. StateOf
// reduces the timer, its tag and the pause flag to one state, and Apply turns an Event into the
// call or assignment behind it. A ClockCase row lists the events that set the scene, the event
// under test and what must hold afterwards. The PauseButton tests follow the button's rectangle
// through resizes and clicks.
enum class Clock { Waiting, Running, Paused, Held };

// The order of these checks matters: a pause also leaves the interval at 0 and can lie on top of a
// hold, as in PauseWhileHeld, so it is asked for first. Timer1Tag then tells a held clock from a
// waiting one.
Clock StateOf(const Game& game, const PauseState& pause) {
  if (pause.Paused == 1) return Clock::Paused;
  if (game.Window.Timer1Interval == 1000) return Clock::Running;
  if (game.Window.Timer1Tag == 0) return Clock::Held;
  return Clock::Waiting;
}

enum class Event {
  Move,  // a stack's card played onto an empty build pile
  Deal,
  End,    // what the end of a game does to the clock
  Cheat,  // cheat mode entered
  PauseButton,
  TickActive,
  TickInactiveAutopause,
  TickInactive,
};

// Takes a card from pile (2, 2) to the first empty pile in rows 2 to 4 of column 1, then of column
// 4. A second Move skips the pile that the first one filled.
void PlayAMove(Game& game, WindowEffects& window) {
  for (int col : {1, 4}) {
    for (int row = 2; row <= 4; ++row) {
      if (!game.Pile(col, row).Empty) continue;
      PickCard(game, window, 2, 2, 200, 200);
      (void)PlaceCard(game, window, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
      // PlaceCard's result is dropped, so this is the proof that the card arrived. A failed ASSERT
      // leaves just this function, and the caller goes on.
      ASSERT_FALSE(game.Pile(col, row).Empty);
      return;
    }
  }
  FAIL() << "no empty build pile left";
}

void Apply(Game& game, PauseState& pause, Event event) {
  RecordingWindow window;
  switch (event) {
    case Event::Move:
      PlayAMove(game, window);
      break;
    case Event::Deal:
      Deal(game, window);
      break;
    case Event::End:
      // Writes the effect on the clock directly instead of playing a game out. Timer1Tag stays as
      // it was, so EndStops expects Waiting and not Held.
      game.Window.Timer1Interval = 0;
      break;
    case Event::Cheat:
      EnterCheatMode(game);
      break;
    case Event::PauseButton:
      PauseButtonClick(game, pause);
      break;
    case Event::TickActive:
      // The flags stand for an active window and for autopause. Autopause is on here too, so an
      // active window must keep counting despite it.
      Timer1Timer(game, pause, true, true);
      break;
    case Event::TickInactiveAutopause:
      Timer1Timer(game, pause, false, true);
      break;
    case Event::TickInactive:
      Timer1Timer(game, pause, false, false);
      break;
  }
}

struct ClockCase {
  const char* name;
  std::vector<Event> before;
  std::int32_t elapsed;  // ElapsedTime before the event
  Event event;
  Clock state;
  std::int32_t interval;
  std::int32_t elapsedAfter;
  std::string caption;  // PauseButton's and Pause1's
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockTransitions : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTransitions, EventLeadsToState) {
  const ClockCase& c = GetParam();
  Game game;
  game.Rng.SetState(0x13579BDFu);
  PauseState pause;
  Apply(game, pause, Event::Deal);
  for (Event e : c.before) Apply(game, pause, e);
  // Set after the earlier events, since Deal puts the time back to 0.
  game.ElapsedTime = c.elapsed;
  // No tick of these cases shows this number.
  constexpr std::int32_t kUnchanged = -777;
  // TickCounts goes from 0 to 1 and must replace this number; TickAtCeilingStays remains at 9999
  // and must leave it alone.
  game.Window.Panel1Time = kUnchanged;

  Apply(game, pause, c.event);

  EXPECT_EQ(StateOf(game, pause), c.state);
  EXPECT_EQ(game.Window.Timer1Interval, c.interval);
  EXPECT_EQ(game.ElapsedTime, c.elapsedAfter);
  EXPECT_EQ(pause.PauseButtonCaption, c.caption);
  EXPECT_EQ(pause.Pause1Caption, c.caption);
  EXPECT_EQ(pause.Deal1Enabled, c.state != Clock::Paused);
  const bool tick = c.event == Event::TickActive || c.event == Event::TickInactive ||
                    c.event == Event::TickInactiveAutopause;
  if (tick) {
    if (c.elapsedAfter != c.elapsed) {
      EXPECT_EQ(ClockCaption(game.Window.Panel1Time),
                "Time: " + std::to_string(c.elapsedAfter) + " ");
    } else {
      EXPECT_EQ(game.Window.Panel1Time, kUnchanged);
    }
  }
}

using E = Event;
using C = Clock;
// Some rows are best read together. An inactive tick without autopause counts from 20 to 21 but
// pauses at 9999. Resuming leads to Running after a move, to Waiting before the first and to Held
// in cheat mode. Row names become test names, so they must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTransitions,
    ::testing::Values(
        ClockCase{"FirstMoveStarts", {}, 0, E::Move, C::Running, 1000, 0, "Pause"},
        ClockCase{"FurtherMoveKeepsRunning", {E::Move}, 7, E::Move, C::Running, 1000, 7, "Pause"},
        ClockCase{"PauseWhileWaiting", {}, 0, E::PauseButton, C::Paused, 0, 0, "Resume"},
        ClockCase{"PauseWhileRunning", {E::Move}, 12, E::PauseButton, C::Paused, 0, 12, "Resume"},
        ClockCase{
            "PauseWhileHeld", {E::Move, E::Cheat}, 3, E::PauseButton, C::Paused, 0, 3, "Resume"},
        ClockCase{"ResumeAfterMoveRuns",
                  {E::Move, E::PauseButton},
                  12,
                  E::PauseButton,
                  C::Running,
                  1000,
                  12,
                  "Pause"},
        ClockCase{"ResumeBeforeFirstMoveWaits",
                  {E::PauseButton},
                  0,
                  E::PauseButton,
                  C::Waiting,
                  0,
                  0,
                  "Pause"},
        ClockCase{"ResumeInCheatModeHolds",
                  {E::Move, E::Cheat, E::PauseButton},
                  3,
                  E::PauseButton,
                  C::Held,
                  0,
                  3,
                  "Pause"},
        ClockCase{"DealStops", {E::Move}, 40, E::Deal, C::Waiting, 0, 0, "Pause"},
        ClockCase{"EndStops", {E::Move}, 40, E::End, C::Waiting, 0, 40, "Pause"},
        ClockCase{"CheatHolds", {E::Move}, 40, E::Cheat, C::Held, 0, 40, "Pause"},
        ClockCase{"MoveInCheatModeKeepsHeld", {E::Cheat}, 40, E::Move, C::Held, 0, 40, "Pause"},
        ClockCase{"DealEndsHold", {E::Cheat}, 40, E::Deal, C::Waiting, 0, 0, "Pause"},
        ClockCase{"TickCounts", {E::Move}, 0, E::TickActive, C::Running, 1000, 1, "Pause"},
        ClockCase{
            "TickReachesCeiling", {E::Move}, 9998, E::TickActive, C::Running, 1000, 9999, "Pause"},
        ClockCase{
            "TickAtCeilingStays", {E::Move}, 9999, E::TickActive, C::Running, 1000, 9999, "Pause"},
        ClockCase{"InactiveTickAutopauses",
                  {E::Move},
                  20,
                  E::TickInactiveAutopause,
                  C::Paused,
                  0,
                  20,
                  "Resume"},
        ClockCase{"InactiveTickWithoutAutopauseCounts",
                  {E::Move},
                  20,
                  E::TickInactive,
                  C::Running,
                  1000,
                  21,
                  "Pause"},
        ClockCase{"InactiveTickAtCeilingPausesAnyway",
                  {E::Move},
                  9999,
                  E::TickInactive,
                  C::Paused,
                  0,
                  9999,
                  "Resume"},
        ClockCase{"InactiveTickAtCeilingAutopauses",
                  {E::Move},
                  9999,
                  E::TickInactiveAutopause,
                  C::Paused,
                  0,
                  9999,
                  "Resume"}),
    [](const auto& param) { return std::string(param.param.name); });

struct Geometry {
  std::int16_t left, top, width, height;
  bool operator==(const Geometry&) const = default;
};

Geometry GeometryOf(const PauseState& p) {
  return {p.PauseButtonLeft, p.PauseButtonTop, p.PauseButtonWidth, p.PauseButtonHeight};
}

void PrintTo(const Geometry& g, std::ostream* os) {
  *os << "(" << g.left << ", " << g.top << ", " << g.width << " x " << g.height << ")";
}

// The bottom edge stays at 81: 40 + 41 before the pause, 41 + 40 after it. The left edge fits half
// the client width, rounded down, less 86: 200 - 86 = 114.
TEST(PauseButton, CoversTheClientAreaAndComesBackOnePixelLower) {
  Game game;
  PauseState pause;
  PauseButtonResize(game.Window, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{114, 40, 89, 41}));

  PauseButtonClick(game, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{0, 0, 401, 408}));
  EXPECT_EQ(pause.Paused, 1);

  PauseButtonClick(game, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{114, 41, 89, 40}));
  EXPECT_EQ(pause.Paused, 0);
}

TEST(PauseButton, ResizeKeepsTheCoverOrMovesTheButton) {
  Game game;
  PauseState pause;
  game.Window.ClientWidth = 600;
  game.Window.ClientHeight = 500;
  PauseButtonResize(game.Window, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{214, 40, 89, 41}));

  PauseButtonClick(game, pause);
  game.Window.ClientWidth = 370;
  game.Window.ClientHeight = 378;
  PauseButtonResize(game.Window, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{0, 0, 370, 378}));

  // Resuming places the button by the present width, 185 - 86 = 99, not back at the 214 it had
  // before the pause.
  PauseButtonClick(game, pause);
  EXPECT_EQ(GeometryOf(pause), (Geometry{99, 41, 89, 40}));
}

}  // namespace
}  // namespace tarvine
