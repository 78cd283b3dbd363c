// SPDX-License-Identifier: GPL-3.0-or-later
// The session as a front end drives it: inputs in, the view and its boxes out, answers back in
// whenever they come.
#include "core/session/session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/art/bmp_decode.h"
#include "core/art/dib.h"
#include "core/files/memory_storage.h"
#include "core/files/savefiles.h"
#include "core/layout/geometry.h"
#include "core/rules/no_window.h"
#include "core/rules/table_words.h"
#include "session_player.h"
#include "support/dump.h"

namespace tarvine {
namespace {

// These tests drive one session through its public inputs and read each result back from View(),
// from the pending box or straight from the game state. Each test on the fixture gets a fresh
// session that SessionPlayer has already started, and most then deal from a fixed generator state
// so that the cards are known. A pending box is the point where control waits: work such as the
// next deal or the reading of settings goes on only once Answer is called, so the checks before
// and after an answer show the order of events. The last test builds its own session, because its
// files must be in storage before Start runs.
constexpr int kWidth = geometry::InitialClientWidth;

struct Point {
  int x = 0;
  int y = 0;
};

class SessionTest : public ::testing::Test, public SessionPlayer {
 protected:
  // Both coordinate pairs of the event get the same point, so a test can give a single position.
  static PointerEvent At(Point at, MouseButton button = MouseButton::Left) {
    return {PointerSource::Window, button, {}, at.x, at.y, at.x, at.y};
  }
  void Press(Point at) { session.MouseDown(At(at)); }
  void Release(Point at) { session.MouseUp(At(at)); }
  void Move(Point at) { session.MouseMove(At(at)); }

  // The middle of a grid pile's top card, and of a fresh stack's face-up card.
  static Point PileCentre(int col, int row) {
    // A card is 55 by 80 pixels, so 27 across and 40 down is its middle.
    return {geometry::PileLeft(kWidth, col) + 27, geometry::PileTop(row) + 40};
  }
  static Point StackFace(int col, int row) {
    // A fresh stack draws its face-up card 13 pixels to the right of its backs, hence the extra
    // 13.
    return {geometry::PileLeft(kWidth, col) + 13 + 27, geometry::PileTop(row) + 40};
  }

  // Null when no box is open. It is fetched anew after every answer, since one answer can bring
  // the next box.
  const Box* Asked() { return session.View().PendingBox; }
  void Answer(bool ok, std::string text = {}) { session.Answer({ok, std::move(text)}); }
};

TEST_F(SessionTest, TheFourthSuitWinsAndDealsWithinTheSameDrop) {
  OneMoveFromTheWin();
  // The generator is copied after the deal. While it still equals this copy no new deal has run,
  // and the copy later reproduces the deal that follows the win.
  const Random before = game.Rng;

  // The King from the first stack lands on the run from Ace to Queen. That makes thirteen cards
  // and takes CompletedSuits from 3 to 4.
  Press(StackFace(2, 2));
  Release(PileCentre(1, 2));

  // The game ends at once; the deal waits for the boxes.
  const Box* box = Asked();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Kind, BoxKind::Message);
  EXPECT_EQ(box->Text, "Good job!  Your time was 42.  You got a new personal best.");
  const SessionView& atMessage = session.View();
  EXPECT_EQ(atMessage.ClockTime, 42);
  EXPECT_EQ(atMessage.Timer1Interval, 0);
  EXPECT_FALSE(atMessage.TempPicVisible);
  EXPECT_FALSE(atMessage.DealButtonEnabled);
  EXPECT_EQ(atMessage.Label1Text, "Time to beat: 42");
  EXPECT_EQ(session.BestTime, 42);
  EXPECT_EQ(game.CompletedSuits, 4);
  EXPECT_EQ(game.Rng, before);

  // Each answer opens the next box: the message, then the name, then the low times. Only the
  // answer to the last one lets the deal run.
  Answer(true);
  box = Asked();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Kind, BoxKind::NameInput);
  EXPECT_EQ(box->Caption, "Congrats!");
  EXPECT_EQ(box->Text, "You got a low time.  Please enter your name.");
  EXPECT_EQ(box->DefaultText, "New Player");

  Answer(true, "Ann");
  box = Asked();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Kind, BoxKind::LowTimesWindow);
  EXPECT_EQ(session.LowTimesLines().front(), "Ann    42");
  EXPECT_EQ(game.Rng, before);

  Answer(true);
  SCOPED_TRACE(Dump(game));
  EXPECT_EQ(Asked(), nullptr);
  // A second game deals from the saved generator with no session around it; the session's table
  // must match it, stack cards included.
  Game dealt;
  dealt.Rng = before;
  NoWindow quiet;
  Deal(dealt, quiet);
  EXPECT_EQ(Dump(game), Dump(dealt));
  for (int col : {2, 3}) {
    for (int row = 2; row <= 4; ++row) {
      EXPECT_EQ(game.Pile(col, row).StackCards, dealt.Pile(col, row).StackCards);
    }
  }
  EXPECT_EQ(game.CompletedSuits, 0);
  EXPECT_EQ(game.ReserveCount, 16);
  EXPECT_EQ(game.ElapsedTime, 0);
  const SessionView& after = session.View();
  // The new deal sets ElapsedTime to 0, but the clock shown stays at 42 and its timer stays off.
  EXPECT_EQ(after.ClockTime, 42);
  EXPECT_FALSE(after.Item(Command::Undo).Visible);
  EXPECT_EQ(after.Timer1Interval, 0);
  EXPECT_TRUE(after.DealButtonEnabled);
  EXPECT_TRUE(after.Item(Command::DragCards).Enabled);
  EXPECT_EQ(session.PlayerName, "Ann");
}

// Under a box the window takes no presses, moves or commands, as under a modal box; the clock's
// ticks still come, and count or pause as they would without it.
TEST_F(SessionTest, UnderABoxAnsweredLateTheClockTicksAndTheTableWaits) {
  DealFrom(777);
  // Autopause starts switched on, so this choice switches it off. Otherwise the ticks sent below
  // to the inactive window would pause the game instead of counting.
  session.Choose(Command::Autopause);
  Press(StackFace(2, 2));
  Release(PileCentre(1, 2));
  ASSERT_EQ(session.View().Timer1Interval, 1000);

  PointerEvent gesture{PointerSource::DealButton, MouseButton::Left, {true, false, true}, 10, 10};
  ASSERT_TRUE(session.DealButtonMouseDown(gesture));
  const Box* box = Asked();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Kind, BoxKind::Confirm);
  EXPECT_EQ(box->Caption, "Information");
  EXPECT_EQ(box->Text, "Entering Cheat Mode");
  EXPECT_EQ(box->Icon, BoxIcon::Information);
  // The serial tells this box from a later one with the same words, so an unchanged serial shows
  // that the refused inputs did not ask again.
  const std::uint32_t serial = box->Serial;

  session.Activate(false);
  const Game before = game;
  session.Tick();
  session.Tick();
  Press(PileCentre(4, 2));
  Release(PileCentre(4, 3));
  session.Choose(Command::Pause);
  session.Choose(Command::Deal);
  EXPECT_FALSE(session.DealButtonMouseDown(gesture));
  EXPECT_EQ(game.Arena, before.Arena);
  // Both ticks count although a box is open and the window is inactive: 0 + 2 = 2.
  EXPECT_EQ(game.ElapsedTime, 2);
  EXPECT_EQ(session.View().ClockTime, 2);
  EXPECT_EQ(session.pause.Paused, 0);
  ASSERT_NE(Asked(), nullptr);
  EXPECT_EQ(Asked()->Serial, serial) << "the same box, asked once";

  session.Activate(true);
  Answer(true);
  EXPECT_TRUE(game.CheatMode);
  const SessionView& view = session.View();
  EXPECT_EQ(view.Timer1Interval, 0);
  EXPECT_EQ(view.ClockTime, 2);
  EXPECT_TRUE(view.Options1Checked);
}

TEST_F(SessionTest, ATickBehindAnOpenBoxAutopausesAndTheGameStaysPaused) {
  DealFrom(777);
  Press(StackFace(2, 2));
  Release(PileCentre(1, 2));
  session.Choose(Command::About);
  ASSERT_EQ(Asked()->Kind, BoxKind::About);
  session.Activate(false);
  // With autopause on and the window inactive, this tick pauses the game and is not counted, so
  // ElapsedTime is still 0 at the end.
  session.Tick();
  EXPECT_EQ(session.pause.Paused, 1);
  Answer(true);
  session.Activate(true);
  const SessionView& view = session.View();
  // Neither the answer nor the return of focus resumes play: the button still covers the whole
  // client area.
  EXPECT_EQ(view.PauseButton, (Rect{0, 0, kWidth, geometry::InitialClientHeight}));
  EXPECT_EQ(view.PauseButtonCaption, "Resume");
  EXPECT_EQ(view.Timer1Interval, 0);
  EXPECT_EQ(game.ElapsedTime, 0);
}

TEST_F(SessionTest, WinGameEndsAndDealsBeforeTheClockIsClampedAndShown) {
  session.Choose(Command::Autopause);
  EnterCheatMode(game);
  // A tenth low time this long lets a win past the clock's ceiling be congratulated.
  session.lowTimes[10].Time = 30000;
  session.MouseDown(At(PileCentre(2, 3), MouseButton::Right));
  ASSERT_TRUE(session.View().CheatPnl1.Visible);
  // A double click is a click and then a double click.
  game.ElapsedTime = 9991;
  // A y of 16 * item + 8 falls halfway down an item's 16-pixel line. The click and double click
  // together add 10 seconds, 9991 to 10001.
  session.CheatListClick(CheatListId::Suits, 10, 16 * MoreTimeItem + 8);
  session.CheatListDoubleClick(CheatListId::Suits, 10, 16 * MoreTimeItem + 8);
  ASSERT_EQ(game.ElapsedTime, 10001);

  session.CheatListClick(CheatListId::Suits, 10, 16 * WinGameItem + 8);
  const Box* box = Asked();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text, "Good job!  Your time was 10001.");
  EXPECT_EQ(session.View().Announcement, "Game won in 10001 seconds");
  EXPECT_TRUE(game.CheatMode);
  EXPECT_EQ(session.View().ClockTime, 10001);

  Answer(true);
  EXPECT_EQ(Asked(), nullptr) << "no low time is recorded in cheat mode";
  EXPECT_FALSE(game.CheatMode);
  EXPECT_EQ(game.Window.Timer1Tag, 1000);
  const SessionView& view = session.View();
  EXPECT_EQ(view.ClockTime, 0);
  EXPECT_TRUE(view.CheatPnl1.Visible);

  // The panel stays open after cheat mode has ended with the deal, and its item still works: the
  // time goes from 0 to 1 and nothing is redrawn.
  session.CheatListClick(CheatListId::Suits, 10, 16 * MoreTimeItem + 8);
  EXPECT_TRUE(session.View().Redrawn.empty());
  EXPECT_EQ(game.ElapsedTime, 1);
}

TEST_F(SessionTest, TheDescriptionIsBuiltOnlyWhenTheTableOrTheCarryChanges) {
  DealFrom(12345);
  const SessionView& dealt = session.View();
  EXPECT_EQ(dealt.TableDescription, TableDescription(game));
  // Copied out as a number, so that the comparison does not depend on what later View calls do to
  // the view behind the reference.
  const std::uint32_t serial = dealt.DescriptionSerial;

  Press(StackFace(2, 2));
  const SessionView& picked = session.View();
  EXPECT_NE(picked.DescriptionSerial, serial);
  EXPECT_TRUE(picked.TableDescription.ends_with("Carrying " + CarriedWords(game) + "."));
  EXPECT_EQ(picked.CarriedDescription, CarriedWords(game));
  EXPECT_EQ(picked.Redrawn, (std::vector<Rect>{geometry::PileArea(kWidth, 2, 2)}));
  const std::uint32_t carrying = picked.DescriptionSerial;

  for (int x : {150, 200, 250}) {
    Move({x, 200});
    const SessionView& moved = session.View();
    EXPECT_EQ(moved.DescriptionSerial, carrying);
    // The press was 27 pixels in from the face's left edge, yet the picture follows 26 to the left
    // of the pointer: x = 150 puts it at 124.
    EXPECT_EQ(moved.TempPic.left, x - 26);
    EXPECT_TRUE(moved.Redrawn.empty());
  }
  session.Tick();
  EXPECT_EQ(session.View().DescriptionSerial, carrying);

  Release(PileCentre(1, 2));
  const SessionView& dropped = session.View();
  EXPECT_NE(dropped.DescriptionSerial, carrying);
  EXPECT_EQ(dropped.TableDescription, TableDescription(game));
  EXPECT_EQ(dropped.CarriedDescription, "");
}

// A picture that can't be loaded is reported before the settings are read and the first deal.
TEST(SessionStart, AFailedCardBackIsReportedAndTheStartGoesOnOnceItIsRead) {
  MemoryStorage storage;
  const std::string name = "/pictures/back.bmp";
  storage.files[std::string(kCardFaceFileName)] = *EncodeCardFace(name);
  // Four bytes are too few for a bitmap's headers, so decoding fails although the file is found.
  storage.pictures[name] = {'B', 'M', 0, 0};
  Settings saved;
  // The name and the DragCards choice both differ from a new session's, so the checks can tell
  // whether the settings have been read.
  saved.PlayerName = "Eve";
  saved.DragCards = false;
  storage.files[std::string(kSettingsFileName)] = EncodeSettings(saved);
  BitmapFileDecoder decoder;
  Session session(storage, decoder);
  session.Start(8, 0, 0, 0);

  const Box* box = session.View().PendingBox;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Kind, BoxKind::Error);
  EXPECT_EQ(box->Caption, "Tarvine 2");
  EXPECT_EQ(box->Text, "Bitmap image is not valid");
  // The default name and the empty reserve show that Start stopped at the box, before the settings
  // and the deal.
  EXPECT_EQ(session.PlayerName, "New Player");
  EXPECT_EQ(session.game.ReserveCount, 0);

  session.Answer({});
  EXPECT_EQ(session.View().PendingBox, nullptr);
  EXPECT_EQ(session.PlayerName, "Eve");
  EXPECT_FALSE(session.View().Item(Command::DragCards).Checked);
  EXPECT_EQ(session.game.ReserveCount, 16);
  EXPECT_EQ(session.DeckBackFile, name);

  // The second Close must do nothing: the list of writes holds the settings file once.
  session.Close();
  session.Close();
  EXPECT_EQ(storage.writes, (std::vector<std::string>{std::string(kSettingsFileName)}));
  Settings written;
  DecodeSettings(storage.files[std::string(kSettingsFileName)], written);
  EXPECT_EQ(written, saved);
  EXPECT_TRUE(session.View().Closed);
}

// With the settings written as they change, each view after a change of what the file holds
// writes it, once; without, only the close does; over a file that was there but unreadable,
// nothing ever does.
TEST(SessionSettings, WrittenAsTheyChangeOnlyWhenAskedAndNeverOverAnUnreadableFile) {
  struct Case {
    bool asTheyChange;
    bool unreadable;
    int writesAfterChange;  // of the settings file, when the views after one change are taken
    int writesAtClose;
  };
  for (const Case& c : {Case{true, false, 1, 1}, Case{false, false, 0, 1}, Case{true, true, 0, 0},
                        Case{false, true, 0, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << "as they change " << c.asTheyChange << ", unreadable " << c.unreadable);
    MemoryStorage storage;
    if (c.unreadable) storage.unreadableFiles[std::string(kSettingsFileName)] = "damaged";
    BitmapFileDecoder decoder;
    Session session(storage, decoder);
    session.WriteSettingsAsTheyChange = c.asTheyChange;
    session.Start(10, 20, 30, 0);
    session.View();
    session.Tick();
    session.View();
    EXPECT_TRUE(storage.writes.empty()) << "nothing changed";

    session.Choose(Command::DragCards);
    session.View();
    session.View();
    const auto settingsWrites = [&storage] {
      return std::count(storage.writes.begin(), storage.writes.end(), kSettingsFileName);
    };
    EXPECT_EQ(settingsWrites(), c.writesAfterChange);
    if (c.writesAfterChange > 0) {
      Settings written;
      DecodeSettings(storage.files[std::string(kSettingsFileName)], written);
      EXPECT_EQ(written, session.CurrentSettings());
      EXPECT_FALSE(written.DragCards);
    }
    storage.writes.clear();
    session.Close();
    session.View();
    EXPECT_EQ(settingsWrites(), c.writesAtClose);
  }
}

}  // namespace
}  // namespace tarvine
