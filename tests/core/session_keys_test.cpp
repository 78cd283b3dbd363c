// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play through the session: the cursor's keys, the click they make at its place, which
// must leave the game, its undo record and its clock as the click interface's click does, and
// the words that tell each move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing/cursor_frame.h"
#include "core/layout/geometry.h"
#include "core/layout/places.h"
#include "core/rules/random.h"
#include "core/rules/table_words.h"
#include "core/session/session.h"
#include "session_player.h"
#include "support/dump.h"

namespace tarvine {
namespace {

// Plays sessions with simulated keys and clicks and checks the game state and what View reports.
// The longest test sends the same random moves through a keyboard player and a click player in
// step and compares the two after each one. The others are short scripts on a fixed deal or a
// prepared table, following the cursor, the carried cards and the announcements. The first key
// after the cursor was hidden only shows it, so many scripts spend one key on that.
constexpr int kWidth = geometry::InitialClientWidth;

struct Player : SessionPlayer {
  void Click(int x, int y) {
    const PointerEvent event{PointerSource::Window, MouseButton::Left, {}, x, y, x, y};
    session.MouseDown(event);
    session.MouseUp(event);
  }
  void ClickAt(Place place) {
    const ClientPoint at = PlacePoint(kWidth, place);
    Click(at.X, at.Y);
  }
  void Keys(std::initializer_list<PlayKey> keys) {
    for (PlayKey key : keys) session.KeyDown(key);
  }
  // The game with the carried image's corner left out, which follows the pointer or the cursor.
  Game Played() const {
    Game played = game;
    played.Window.TempPicLeft = 0;
    played.Window.TempPicTop = 0;
    return played;
  }
};

// Every place the cursor can stand on now.
std::vector<Place> PlacesOf(const Game& game) {
  std::vector<Place> places;
  for (std::int16_t col = 1; col <= ReserveColumn; ++col) {
    for (std::int16_t row = 1; row <= ReserveLimit; ++row) {
      // The grid columns and the reserve differ in length, so the full range is tried and
      // IsCursorPlace picks out what exists at this reserve count.
      if (IsCursorPlace({col, row}, game.ReserveCount)) places.push_back({col, row});
    }
  }
  return places;
}

// The same random play three times: with the cursor and its key in the drag interface, with an
// assistive tool's action on each place, and with clicks in the click interface; ticks, undos
// and put-backs mixed in.
TEST(SessionKeys, ActAtThePlaceIsTheClickInterfacesClick) {
  for (std::uint32_t seed : {5u, 611u, 90210u}) {
    Player keys;
    Player actions;
    Player clicks;
    clicks.session.Choose(Command::DragCards);
    keys.DealFrom(seed);
    actions.DealFrom(seed);
    clicks.DealFrom(seed);
    keys.Keys({PlayKey::Home});
    Random rng(seed);
    for (int step = 0; step < 1500; ++step) {
      const int what = rng.Next(20);
      if (what == 0) {
        for (Player* p : {&keys, &actions, &clicks}) p->session.Tick();
      } else if (what == 1) {
        for (Player* p : {&keys, &actions, &clicks}) p->session.Choose(Command::Undo);
      } else if (what == 2) {
        // Escape, and a drop on the status line, below every pile.
        keys.Keys({PlayKey::Escape});
        actions.Keys({PlayKey::Escape});
        clicks.Click(150, geometry::InitialClientHeight - 8);
      } else {
        const std::vector<Place> places = PlacesOf(keys.game);
        const Place place =
            places[static_cast<std::size_t>(rng.Next(static_cast<int>(places.size())))];
        keys.session.CursorPlace = place;
        keys.Keys({PlayKey::Act});
        actions.session.ActAt(place);
        clicks.ClickAt(place);
      }
      const SessionView& c = clicks.session.View();
      for (Player* p : {&keys, &actions}) {
        const SessionView& v = p->session.View();
        ASSERT_EQ(p->Played(), clicks.Played()) << "seed " << seed << ", step " << step << "\n"
                                                << Dump(p->game) << Dump(clicks.game);
        ASSERT_EQ(v.Announcement, c.Announcement) << "seed " << seed << ", step " << step;
        ASSERT_EQ(v.ClockTime, c.ClockTime);
        ASSERT_EQ(v.Timer1Interval, c.Timer1Interval);
        ASSERT_EQ(v.Item(Command::Undo).Enabled, c.Item(Command::Undo).Enabled);
      }
    }
    EXPECT_GT(keys.game.ElapsedTime, 0) << "the clock ran";
  }
}

TEST(SessionKeys, TheCursorShowsAtTheFirstKeyAndHidesAtAPress) {
  Player p;
  p.DealFrom(12345);
  EXPECT_FALSE(p.session.View().CursorVisible);
  p.Keys({PlayKey::Right});
  const SessionView& shown = p.session.View();
  EXPECT_TRUE(shown.CursorVisible);
  EXPECT_EQ(shown.CursorPlace, kFirstStack) << "the first key only shows it";
  EXPECT_EQ(shown.CursorFrame, CursorFrame(p.game, kWidth, kFirstStack));
  EXPECT_EQ(shown.Places[shown.CursorIndex].At, kFirstStack);
  // Starts from column 2, row 2, so one step right and two down end at column 3, row 4.
  p.Keys({PlayKey::Right, PlayKey::Down, PlayKey::Down});
  EXPECT_EQ(p.session.View().CursorPlace, (Place{3, 4}));

  // A press hides the cursor but does not forget its place. The point lies left of column 1 and
  // below row 4, so it hits no pile.
  p.Click(5, 380);
  EXPECT_FALSE(p.session.View().CursorVisible);
  EXPECT_EQ(p.session.View().CursorPlace, (Place{3, 4}));
  // Taken after the click, so only the effect of the Act key is measured. That key would normally
  // act on the pile under the cursor.
  const Game before = p.Played();
  p.Keys({PlayKey::Act});
  EXPECT_TRUE(p.session.View().CursorVisible);
  EXPECT_EQ(p.Played(), before) << "the key that brings the cursor back does nothing else";
}

TEST(SessionKeys, KeysDoNothingWhilePausedOrWhileABoxIsOpen) {
  Player p;
  p.DealFrom(12345);
  // Only shows the cursor, which stays on the first stack.
  p.Keys({PlayKey::Down});
  p.session.Choose(Command::Pause);
  const Game before = p.Played();
  // While paused, the keys neither act nor move the hidden cursor, so it is on the same place when
  // play resumes.
  p.Keys({PlayKey::Down, PlayKey::Act, PlayKey::Escape});
  const SessionView& paused = p.session.View();
  EXPECT_FALSE(paused.CursorVisible) << "hidden with the table";
  EXPECT_EQ(paused.CursorPlace, kFirstStack);
  EXPECT_EQ(p.Played(), before);

  p.session.Choose(Command::Pause);
  EXPECT_TRUE(p.session.View().CursorVisible);
  p.session.Choose(Command::About);
  p.Keys({PlayKey::Down, PlayKey::Act});
  EXPECT_EQ(p.session.View().CursorPlace, kFirstStack);
  EXPECT_EQ(p.Played(), before);
  p.session.Answer({true, {}});
  // One key moves exactly one row, which shows that the keys pressed while the box was open were
  // dropped and not saved up.
  p.Keys({PlayKey::Down});
  EXPECT_EQ(p.session.View().CursorPlace, (Place{2, 3}));
}

// An action on a place acts at once, the cursor hidden or not, and moves the cursor there; it
// does nothing on a reserve card that is no longer there, under the
// pause's cover, or while a box is open.
TEST(SessionKeys, APlacesActionActsThereAndMovesTheCursor) {
  Player p;
  p.DealFrom(12345);
  ASSERT_FALSE(p.session.View().CursorVisible);
  p.session.ActAt({2, 3});
  const SessionView& picked = p.session.View();
  EXPECT_TRUE(picked.CursorVisible);
  EXPECT_EQ(picked.CursorPlace, (Place{2, 3}));
  ASSERT_TRUE(p.game.Window.TempPicVisible) << "picked up at the first action";
  EXPECT_EQ(picked.Announcement, "Picked up " + CardWords(p.game.Card(p.game.MoveBottom)));
  EXPECT_EQ(picked.TempPic.top, CarriedImageCorner(p.game, kWidth, {2, 3}).Y) << "over the cursor";
  p.session.ActAt({1, 3});
  EXPECT_EQ(p.session.View().CursorPlace, (Place{1, 3}));
  EXPECT_FALSE(p.game.Window.TempPicVisible) << "put down there, or refused and put back";

  const Game before = p.Played();
  const Place pastTheReserve{static_cast<std::int16_t>(ReserveColumn),
                             static_cast<std::int16_t>(p.game.ReserveCount + 1)};
  p.session.ActAt(pastTheReserve);
  EXPECT_EQ(p.session.View().CursorPlace, (Place{1, 3}));
  EXPECT_EQ(p.Played(), before);
  p.session.Choose(Command::Pause);
  const Game paused = p.Played();
  p.session.ActAt({1, 2});
  EXPECT_EQ(p.Played(), paused) << "under the pause's cover";
  p.session.Choose(Command::Pause);
  p.session.Choose(Command::About);
  const Game asked = p.Played();
  p.session.ActAt({1, 2});
  EXPECT_EQ(p.Played(), asked) << "while a box is open";
  p.session.Answer({true, {}});
  p.session.ActAt({1, 2});
  EXPECT_NE(p.Played(), asked) << "and again once it is closed";
}

TEST(SessionKeys, CarriedCardsStandOverTheCursorAndEscapePutsThemBack) {
  Player p;
  p.DealFrom(12345);
  p.Keys({PlayKey::Down, PlayKey::Act});
  ASSERT_TRUE(p.game.Window.TempPicVisible);
  // A copy made while the cards are carried, to compare with the pile after Escape.
  const TPile carriedFrom = p.game.Pile(2, 2);
  for (Place to : {Place{1, 2}, Place{1, 1}, Place{5, 3}}) {
    // Both loops are bounded, so a cursor that will not move fails the check below and does not
    // hang the test.
    for (int key = 0; key < 8 && p.session.View().CursorPlace.Column != to.Column; ++key) {
      p.Keys({to.Column > p.session.View().CursorPlace.Column ? PlayKey::Right : PlayKey::Left});
    }
    for (int key = 0; key < 16 && p.session.View().CursorPlace.Row > to.Row; ++key) {
      p.Keys({PlayKey::Up});
    }
    const SessionView& view = p.session.View();
    ASSERT_EQ(view.CursorPlace, to);
    const ClientPoint corner = CarriedImageCorner(p.game, kWidth, to);
    const Rect place = PlaceBounds(p.game, kWidth, to);
    EXPECT_EQ(view.TempPic.top, corner.Y);
    // The image starts right of the place's left edge, so a strip of the place stays visible under
    // it. It must still end within the client width, which is tightest at the reserve.
    EXPECT_GT(view.TempPic.left, place.left) << "the place's corner stays in sight";
    EXPECT_LT(view.TempPic.left, place.right);
    EXPECT_LE(view.TempPic.right, kWidth);
  }
  p.Keys({PlayKey::Escape});
  EXPECT_FALSE(p.game.Window.TempPicVisible);
  EXPECT_EQ(p.session.View().Announcement, "Put back " + CardWords(p.game.Card(p.game.MoveBottom)));
  EXPECT_TRUE(p.game.Pile(2, 2).FaceUp);
  EXPECT_EQ(p.game.Pile(2, 2).StackIndex, carriedFrom.StackIndex);
  // Picking up and putting back counts as no move, so there is nothing to undo.
  EXPECT_FALSE(p.game.Window.Undo1Enabled);
}

// A held key repeats a move of the cursor, never a click or a put-back: a repeat of Act or
// Escape leaves the game as it was, carrying or not, while the same key pressed afresh acts, and
// a repeat of a move moves as the key does.
TEST(SessionKeys, AHeldKeyRepeatsAMoveButNeverAClickOrAPutBack) {
  struct Case {
    PlayKey key;
    bool repeated;
    bool carrying;  // cards picked up at the cursor first
    bool carriedAfter;
    Place cursorAfter;
  };
  const Case cases[] = {
      {PlayKey::Act, true, false, false, kFirstStack},
      {PlayKey::Act, false, false, true, kFirstStack},
      {PlayKey::Act, true, true, true, kFirstStack},
      {PlayKey::Act, false, true, false, kFirstStack},
      {PlayKey::Escape, true, true, true, kFirstStack},
      {PlayKey::Escape, false, true, false, kFirstStack},
      {PlayKey::Down, true, false, false, {2, 3}},
      {PlayKey::Down, true, true, true, {2, 3}},
      {PlayKey::Right, true, false, false, {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key " << static_cast<int>(c.key) << (c.repeated ? " held" : "")
                 << (c.carrying ? ", carrying" : ""));
    Player p;
    p.DealFrom(12345);
    p.Keys({PlayKey::Down});
    if (c.carrying) p.Keys({PlayKey::Act});
    ASSERT_EQ(p.game.Window.TempPicVisible, c.carrying);
    const Game before = p.Played();
    p.session.KeyDown(c.key, c.repeated);
    EXPECT_EQ(p.game.Window.TempPicVisible, c.carriedAfter);
    EXPECT_EQ(p.session.View().CursorPlace, c.cursorAfter);
    const bool acts = c.key == PlayKey::Act || c.key == PlayKey::Escape;
    if (acts && c.repeated) {
      EXPECT_EQ(p.Played(), before) << Dump(p.game);
    }
  }
}

TEST(SessionKeys, TheCursorStaysOnTheReserveAsItShrinks) {
  Player p;
  p.DealFrom(12345);
  p.Keys({PlayKey::Right});
  p.session.CursorPlace = {5, 16};
  // The count is changed directly in the game, with no key or command, so View itself has to bring
  // the cursor back to a place that exists.
  p.game.ReserveCount = 3;
  EXPECT_EQ(p.session.View().CursorPlace, (Place{5, 3}));
  p.game.ReserveCount = 0;
  // An empty reserve offers no place, so the cursor falls back to column 4, row 1, and Right then
  // has nowhere to go.
  EXPECT_EQ(p.session.View().CursorPlace, (Place{4, 1}));
  p.Keys({PlayKey::Right});
  EXPECT_EQ(p.session.View().CursorPlace, (Place{4, 1}));
}

TEST(SessionKeys, EveryMoveIsToldInWords) {
  Player p;
  p.OneMoveFromTheWin();
  TPile& stack = p.game.Pile(2, 2);
  stack.StackCards[stack.StackIndex + 1] = CardNumber(2, 12);
  p.session.View();
  // Returns a copy, so the words do not depend on what later keys do to the view.
  const auto told = [&p] { return std::string(p.session.View().Announcement); };

  p.Keys({PlayKey::Down, PlayKey::Act});
  EXPECT_EQ(told(), "Picked up King of Spades");
  p.Keys({PlayKey::Down});
  EXPECT_EQ(told(), "") << "the cursor moved on";
  p.Keys({PlayKey::Act});
  EXPECT_EQ(told(), "Stack, column 2 row 3 refused King of Spades; it goes back");
  // The refused king is back on row 2 while the cursor is still on row 3. Up returns to it, the
  // first Act picks it up, and a second Act on the same place puts it back.
  p.Keys({PlayKey::Up, PlayKey::Act, PlayKey::Act});
  EXPECT_EQ(told(), "Put back King of Spades");
  p.Keys({PlayKey::Act, PlayKey::Left});
  EXPECT_EQ(p.session.View().Places[p.session.View().CursorIndex].Name,
            "Build pile, column 1 row 2: Ace to Queen of Spades");
  p.Keys({PlayKey::Act});
  // One drop tells three things in a single announcement: the move, the completed suit and the
  // win.
  EXPECT_EQ(told(),
            "Put King of Spades on Build pile, column 1 row 2. Spades completed, 4 of 4 suits. "
            "Game won in 42 seconds");
  ASSERT_NE(p.session.View().PendingBox, nullptr);
  // The congratulations, the name and the low times; then the next game.
  for (int box = 0; box < 3 && p.session.View().PendingBox != nullptr; ++box) {
    // The same answer serves for each of the boxes; the text only matters to the one that asks for
    // a name.
    p.session.Answer({true, "Kay"});
  }
  ASSERT_EQ(p.session.View().PendingBox, nullptr);
  EXPECT_EQ(told(), "New game dealt");
  p.Keys({PlayKey::Act});
  // The words must have changed first, or the check after Deal could pass on the old announcement.
  ASSERT_NE(told(), "New game dealt");
  p.session.Choose(Command::Deal);
  EXPECT_EQ(told(), "New game dealt");
}

TEST(SessionKeys, AStackCardTurnedUpAnEmptyPileAndAnUndoAreToldToo) {
  Player p;
  p.DealFrom(12345);
  TPile& stack = p.game.Pile(2, 2);
  // Forces the case where the top card lies face down; Act then turns it up and does not lift it.
  stack.FaceUp = false;
  p.session.View();
  const auto told = [&p] { return std::string(p.session.View().Announcement); };
  p.Keys({PlayKey::Down, PlayKey::Act});
  EXPECT_EQ(told(), "Turned up " + CardWords(p.game.Card(stack.StackCards[stack.StackIndex])));
  p.Keys({PlayKey::Left, PlayKey::Act});
  EXPECT_EQ(told(), "Nothing to pick up");
  p.Keys({PlayKey::Right, PlayKey::Act, PlayKey::Left, PlayKey::Act});
  // The rest needs an accepted move. Had the pile refused the card, there would be nothing to
  // undo, and told() shows what happened.
  ASSERT_TRUE(p.game.Window.Undo1Enabled) << told();
  // Each Undo takes the move back or brings it back, and a new move is undone first.
  for (const char* words : {"Last move undone", "Last move brought back", "Last move undone"}) {
    p.session.Choose(Command::Undo);
    EXPECT_EQ(told(), words);
  }
  // The last undo left the card back on its stack, so the same keys can make the move again. The
  // undo after it must say "undone" and not "brought back", because a new move starts the
  // alternation afresh.
  p.Keys({PlayKey::Right, PlayKey::Act, PlayKey::Left, PlayKey::Act});
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  ASSERT_EQ(told().rfind("Put ", 0), 0u) << told();
  p.session.Choose(Command::Undo);
  EXPECT_EQ(told(), "Last move undone");
}

// The pause by the player's hand and by autopause is told, and under its cover the words name
// no card, as the screen shows none; the resume brings the places back.
TEST(SessionKeys, ThePauseIsToldAndItsCoverNamesNoCard) {
  Player p;
  p.DealFrom(12345);
  p.Keys({PlayKey::Down});
  const std::size_t places = p.session.View().Places.size();
  ASSERT_GT(places, 14u);
  const std::string table(p.session.View().TableDescription);
  struct Step {
    bool byHand;  // the Pause command, or else a tick with the window away
    std::string_view told;
    bool covered;
  };
  const Step steps[] = {{true, kGamePaused, true},
                        {true, kGameResumed, false},
                        {false, kPausedAway, true},
                        {true, kGameResumed, false}};
  for (const Step& step : steps) {
    const std::uint32_t serial = p.session.View().AnnouncementSerial;
    if (step.byHand) {
      p.session.Activate(true);
      p.session.Choose(Command::Pause);
    } else {
      p.session.Activate(false);
      p.session.Tick();
    }
    const SessionView& view = p.session.View();
    EXPECT_EQ(view.Announcement, step.told);
    EXPECT_EQ(view.AnnouncementSerial, serial + 1) << step.told << " told once";
    EXPECT_EQ(view.Places.size(), step.covered ? 0u : places) << step.told;
    EXPECT_EQ(std::string(view.TableDescription), step.covered ? std::string(kTableCovered) : table)
        << step.told;
    EXPECT_EQ(view.CursorVisible, !step.covered) << step.told;
  }
  // A tick with the window back changes nothing, and tells nothing.
  const std::uint32_t serial = p.session.View().AnnouncementSerial;
  p.session.Activate(true);
  p.session.Tick();
  EXPECT_EQ(p.session.View().AnnouncementSerial, serial);
}

}  // namespace
}  // namespace tarvine
