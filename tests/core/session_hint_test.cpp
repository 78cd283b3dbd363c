// SPDX-License-Identifier: GPL-3.0-or-later
// The hint through the session: the search it hands out, the move shown and told once the search
// is handed back, the game left as it was, and every input that comes first cancelling it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/drawing/cursor_frame.h"
#include "core/layout/cursor.h"
#include "core/layout/geometry.h"
#include "core/session/session.h"
#include "session_player.h"
#include "support/dump.h"

namespace tarvine {
namespace {

struct HintTest : ::testing::Test, SessionPlayer {
  // H pressed: the search the view hands out.
  std::shared_ptr<HintJob> AskHint() {
    const std::uint32_t serial = session.View().HintSerial;
    session.KeyDown(PlayKey::Hint);
    const SessionView& view = session.View();
    EXPECT_NE(view.HintSerial, serial);
    return view.HintSearch;
  }
  // The search run to its end and handed back, as a front end does.
  void Finish(const std::shared_ptr<HintJob>& job) {
    job->Run();
    session.HintFinished(*job);
  }
};

TEST_F(HintTest, TheMoveIsShownAndToldAndTheGameStaysAsItWas) {
  OneMoveFromTheWin();
  const Game before = game;
  const std::shared_ptr<HintJob> job = AskHint();
  ASSERT_TRUE(job);
  Finish(job);
  EXPECT_EQ(game, before) << Dump(game);
  const SessionView& view = session.View();
  EXPECT_EQ(view.Announcement,
            "Move the King of Spades from Stack, column 2 row 2 to Build pile, column 1 row 2");
  EXPECT_TRUE(view.CursorVisible);
  EXPECT_EQ(view.CursorPlace, (Place{2, 2}));
  EXPECT_TRUE(view.HintTargetVisible);
  EXPECT_EQ(view.HintTargetFrame, CursorFrame(game, kWidth, {1, 2}));
  EXPECT_FALSE(view.HintSearch);
  // No move: no undo, and the clock has not started.
  EXPECT_FALSE(view.Item(Command::Undo).Visible);
  EXPECT_EQ(view.Timer1Interval, 0);
}

TEST_F(HintTest, TheSecondRingGoesAtTheNextInputAndTheCursorStays) {
  OneMoveFromTheWin();
  Finish(AskHint());
  session.KeyDown(PlayKey::Down);
  const SessionView& view = session.View();
  EXPECT_FALSE(view.HintTargetVisible);
  EXPECT_TRUE(view.CursorVisible);
  EXPECT_EQ(view.CursorPlace, (Place{2, 3}));
}

TEST_F(HintTest, WithNoLineWithinTheBoundItSaysSoAndShowsNothing) {
  session.hintBounds.Positions = 1;
  const Game before = game;
  Finish(AskHint());
  EXPECT_EQ(game, before);
  const SessionView& view = session.View();
  EXPECT_EQ(view.Announcement, "No winning line found from here; Undo may help");
  EXPECT_FALSE(view.HintTargetVisible);
  EXPECT_FALSE(view.CursorVisible);
}

TEST_F(HintTest, CardsCarriedStayWhereTheyAreHeld) {
  OneMoveFromTheWin();
  session.KeyDown(PlayKey::Right);
  session.KeyDown(PlayKey::Act);
  ASSERT_TRUE(game.Window.TempPicVisible);
  session.KeyDown(PlayKey::Down);
  const Game before = game;
  const Place cursor = session.View().CursorPlace;
  Finish(AskHint());
  EXPECT_EQ(game, before);
  const SessionView& view = session.View();
  EXPECT_EQ(view.CursorPlace, cursor);
  EXPECT_TRUE(view.HintTargetVisible);
  EXPECT_EQ(view.Announcement,
            "Move the King of Spades from Stack, column 2 row 2 to Build pile, column 1 row 2");
}

TEST_F(HintTest, AnyInputWhileItSearchesCancelsIt) {
  const PointerEvent press{PointerSource::Window, MouseButton::Left, {}, 5, 5, 5, 5};
  const struct {
    const char* name;
    std::function<void(Session&)> input;
  } cases[] = {
      {"a key", [](Session& s) { s.KeyDown(PlayKey::Left); }},
      {"H again", [](Session& s) { s.KeyDown(PlayKey::Hint); }},
      {"a mouse press", [&](Session& s) { s.MouseDown(press); }},
      {"a mouse release", [&](Session& s) { s.MouseUp(press); }},
      {"a touch", [](Session& s) { s.TouchDown(5, 5); }},
      {"a command", [](Session& s) { s.Choose(Command::DragCards); }},
      {"the window closing", [](Session& s) { s.Close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<HintJob> job = AskHint();
    ASSERT_TRUE(job);
    const std::uint32_t said = session.View().AnnouncementSerial;
    c.input(session);
    EXPECT_TRUE(job->Cancelled());
    EXPECT_NE(session.View().HintSearch, job);
    Finish(job);
    EXPECT_EQ(session.View().AnnouncementSerial, said);
    EXPECT_FALSE(session.View().HintTargetVisible);
  }
}

TEST(Hint, NoneIsAskedForUnderTheCoverOrABox) {
  const struct {
    const char* name;
    std::function<void(Session&)> cover;
  } cases[] = {
      {"paused", [](Session& s) { s.Choose(Command::Pause); }},
      {"a box", [](Session& s) { s.Choose(Command::About); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionPlayer player;
    Session& session = player.session;
    c.cover(session);
    const std::uint32_t serial = session.View().HintSerial;
    session.KeyDown(PlayKey::Hint);
    EXPECT_EQ(session.View().HintSerial, serial);
    EXPECT_FALSE(session.View().HintSearch);
  }
}

}  // namespace
}  // namespace tarvine
