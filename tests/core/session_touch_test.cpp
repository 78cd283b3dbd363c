// SPDX-License-Identifier: GPL-3.0-or-later
// Touch play through the session: taps are the click interface's clicks in either setting of
// Drag Cards, drags carry the cards a card's height above the finger to the pile they are drawn
// over, the buttons take their taps, and a box takes every touch from the table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/layout/cursor.h"
#include "core/layout/geometry.h"
#include "core/layout/places.h"
#include "core/rules/no_window.h"
#include "core/session/session.h"
#include "session_player.h"
#include "support/dump.h"

namespace tarvine {
namespace {

struct Point {
  int x = 0;
  int y = 0;
};

// The middle of a pile's top card: a stack's face-up card lies right of the cards beneath it.
Point CardMiddle(Place place) {
  const int left = geometry::PileLeft(SessionPlayer::kWidth, place.Column) +
                   (IsStackColumn(place.Column) ? 13 : 0);
  return {left + kFaceWidth / 2, geometry::PileTop(place.Row) + kFaceHeight / 2};
}

// Where a finger lifts to drop the cards it carries on a place: a card's height below it.
Point FingerFor(Place place) {
  const Point middle = CardMiddle(place);
  return {middle.x, middle.y + kFaceHeight};
}

struct Card {
  int suit;
  int rank;
};
constexpr Card kKing{1, 13};

struct TouchPlayer : SessionPlayer {
  explicit TouchPlayer(bool dragCards) {
    DealFrom(99);
    session.DragCards = dragCards;
  }

  void Down(Point p) { session.TouchDown(p.x, p.y); }
  void MoveTo(Point p) { session.TouchMove(p.x, p.y); }
  void Up(Point p) { session.TouchUp(p.x, p.y); }
  void Tap(Point p) {
    Down(p);
    Up(p);
  }
  // The finger down, along to `to` in a few steps, and up there.
  void Drag(Point from, Point to) {
    Down(from);
    for (int step = 1; step <= 4; ++step) {
      MoveTo({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    }
    Up(to);
  }

  // The grid cleared, the King of Spades alone on `at`: every empty build pile and every used-up
  // stack takes it, the court row's piles too.
  void KingAloneOn(Place at) {
    for (std::int16_t col = 1; col <= 4; ++col) {
      for (std::int16_t row = 1; row <= 4; ++row) {
        if (!IsGridPile(col, row)) continue;
        TPile& pile = game.Pile(col, row);
        pile.Empty = true;
        if (pile.IsStack) pile.StackIndex = 5;
      }
    }
    TPile& pile = game.Pile(at.Column, at.Row);
    pile.Empty = false;
    pile.FaceUp = true;
    if (pile.IsStack) {
      pile.StackCards[pile.StackIndex] = CardNumber(kKing.suit, kKing.rank);
    } else {
      pile.BottomCard = pile.TopCard = CardNumber(kKing.suit, kKing.rank);
    }
    session.ArenaUpdate();
    session.View();
  }

  bool Carrying() const { return game.Window.TempPicVisible; }
};

// The game after the rules' own move from one place to another, for what a gesture must give.
Game Moved(Game game, Place from, Place to) {
  NoWindow window;
  PickCard(game, window, from.Column, from.Row, 200, 200);
  EXPECT_FALSE(PlaceCard(game, window, to.Column, to.Row));
  return game;
}

struct Neighbour {
  const char* name;
  Place from;
  Place to;
};

// From a pile to each pile beside it: the pile above, the court row's, below, to the right and
// to the left, between build piles and stacks.
const Neighbour kNeighbours[] = {
    {"the pile above", {1, 3}, {1, 2}},         {"the court row above", {4, 2}, {4, 1}},
    {"the stack above", {2, 3}, {2, 2}},        {"the pile below", {1, 3}, {1, 4}},
    {"the stack to the right", {1, 3}, {2, 3}}, {"the stack to the left", {4, 3}, {3, 3}},
    {"the stack below", {3, 3}, {3, 4}},        {"the pile to the left", {2, 2}, {1, 2}},
};

using Gesture = void (*)(TouchPlayer&, Place from, Place to);

struct Way {
  const char* name;
  Gesture gesture;
};

const Way kWays[] = {
    {"tap, then tap",
     [](TouchPlayer& p, Place from, Place to) {
       p.Tap(CardMiddle(from));
       EXPECT_TRUE(p.Carrying()) << "the first tap picks up";
       p.Tap(CardMiddle(to));
     }},
    {"drag", [](TouchPlayer& p, Place from, Place to) { p.Drag(CardMiddle(from), FingerFor(to)); }},
    // Straight there, the lift the only move: to the pile above, the finger strays only the
    // few pixels between a card's height and a row's.
    {"drag without a detour",
     [](TouchPlayer& p, Place from, Place to) {
       p.Down(CardMiddle(from));
       p.Up(FingerFor(to));
     }},
    {"tap, then drag from elsewhere",
     [](TouchPlayer& p, Place from, Place to) {
       p.Tap(CardMiddle(from));
       p.Drag({200, 370}, FingerFor(to));
     }},
};

TEST(SessionTouch, EveryGestureMovesTheCardsToThePileMeantInEitherSetting) {
  for (bool dragCards : {true, false}) {
    for (const Way& way : kWays) {
      for (const Neighbour& n : kNeighbours) {
        SCOPED_TRACE(std::string(way.name) + " to " + n.name +
                     (dragCards ? ", Drag Cards ticked" : ", Drag Cards unticked"));
        TouchPlayer player(dragCards);
        player.KingAloneOn(n.from);
        const Game want = Moved(player.game, n.from, n.to);
        ASSERT_NE(PileText(want, n.to.Column, n.to.Row),
                  PileText(player.game, n.to.Column, n.to.Row));

        way.gesture(player, n.from, n.to);

        EXPECT_FALSE(player.Carrying());
        EXPECT_EQ(Dump(player.game), Dump(want));
        EXPECT_TRUE(player.game.Window.Undo1Visible);
      }
    }
  }
}

// A finger that strays less than the drag's distance taps; one that strays that far drags, and
// with nothing carried picks up what it touched, in either setting.
TEST(SessionTouch, AFingerThatStraysAFewPixelsStillTaps) {
  struct Case {
    int stray;
    bool carriedAfterLift;
  };
  const Case cases[] = {{0, true}, {1, true}, {3, true}, {-3, true}, {4, false}, {-4, false}};
  for (bool dragCards : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("stray " + std::to_string(c.stray) + (dragCards ? ", ticked" : ", unticked"));
      TouchPlayer player(dragCards);
      player.KingAloneOn({1, 3});
      const Point at = CardMiddle({1, 3});
      player.Down(at);
      player.MoveTo({at.x + c.stray, at.y});
      player.MoveTo({at.x, at.y + c.stray});
      player.Up({at.x, at.y});
      EXPECT_EQ(player.Carrying(), c.carriedAfterLift);
      // A drag that ends where it began, its cards drawn a card's height higher, drops them on
      // the pile above.
      if (!c.carriedAfterLift) {
        EXPECT_EQ(PileText(player.game, 1, 2), "KS");
      }
    }
  }
}

// The carried cards ride a card's height above the finger, flush with the table's edges as a
// mouse's move leaves them.
TEST(SessionTouch, TheCarriedCardsRideACardsHeightAboveTheFinger) {
  TouchPlayer player(true);
  player.KingAloneOn({1, 3});
  const WindowState& w = player.game.Window;
  player.Down(CardMiddle({1, 3}));
  struct Case {
    Point finger;
    int left;
    int top;
  };
  const Case cases[] = {
      {{200, 200}, 174, 80}, {{150, 300}, 124, 180}, {{200, 100}, 174, 0}, {{10, 380}, 0, 260}};
  for (const Case& c : cases) {
    player.MoveTo(c.finger);
    EXPECT_TRUE(w.TempPicVisible);
    EXPECT_EQ(w.TempPicLeft, c.left) << c.finger.x << ", " << c.finger.y;
    EXPECT_EQ(w.TempPicTop, c.top) << c.finger.x << ", " << c.finger.y;
  }
}

// What a tap does where no card moves: a face-down card turns up, an empty pile gives nothing,
// and a finger dragged from either carries nothing, in either setting.
TEST(SessionTouch, ATapOrDragWhereNoCardIsCarriesNothing) {
  for (bool dragCards : {true, false}) {
    SCOPED_TRACE(dragCards ? "ticked" : "unticked");
    TouchPlayer player(dragCards);
    TPile& stack = player.game.Pile(2, 2);
    stack.FaceUp = false;
    const Point faceDown = CardMiddle({2, 2});
    player.Tap(faceDown);
    EXPECT_TRUE(stack.FaceUp);
    EXPECT_FALSE(player.Carrying());

    TPile& other = player.game.Pile(3, 2);
    other.FaceUp = false;
    player.Drag(CardMiddle({3, 2}), {200, 300});
    EXPECT_TRUE(other.FaceUp);
    EXPECT_FALSE(player.Carrying());

    player.Drag(CardMiddle({1, 2}), {200, 300});
    EXPECT_FALSE(player.Carrying());
    EXPECT_TRUE(player.game.Pile(1, 2).Empty);
  }
}

TEST(SessionTouch, TheButtonsTakeTheirTaps) {
  TouchPlayer player(true);
  const SessionView& view = player.session.View();
  const Rect deal = view.DealButton;
  const Point onDeal{deal.left + 10, deal.top + 5};

  // Deal: a new game.
  player.Tap(CardMiddle({1, 2}));
  player.Tap(CardMiddle({1, 2}));
  const Random before = player.game.Rng;
  player.Tap(onDeal);
  EXPECT_NE(player.game.Rng, before);
  EXPECT_FALSE(player.Carrying());

  // A tap that lifts off the button is no click.
  const Random dealt = player.game.Rng;
  player.Down(onDeal);
  player.Up(CardMiddle({1, 2}));
  EXPECT_EQ(player.game.Rng, dealt);

  // While cards are carried the Deal button takes no input: a tap there drops them on no pile.
  player.Tap(CardMiddle({2, 2}));
  ASSERT_TRUE(player.Carrying());
  player.Tap(onDeal);
  EXPECT_FALSE(player.Carrying());
  EXPECT_EQ(player.game.Rng, dealt);

  // Pause: the cover takes every tap, which resumes the game.
  const Rect pauseButton = player.session.View().PauseButton;
  player.Tap({pauseButton.left + 10, pauseButton.bottom - 5});
  EXPECT_EQ(player.session.pause.Paused, 1);
  const Game paused = player.game;
  player.Tap(CardMiddle({2, 3}));
  EXPECT_EQ(player.session.pause.Paused, 0);
  EXPECT_EQ(Dump(player.game), Dump(paused));
}

// A box takes the activation and every touch; a lift whose touch the box took is no tap.
TEST(SessionTouch, ATouchWhileABoxIsOpenDoesNothing) {
  const std::pair<const char*, Command> boxes[] = {{"About", Command::About},
                                                   {"Low Times", Command::ShowLowTimes},
                                                   {"Clear Low Times", Command::ClearLowTimes},
                                                   {"Deck", Command::Deck}};
  for (const auto& [name, command] : boxes) {
    SCOPED_TRACE(name);
    TouchPlayer player(false);
    player.session.Choose(command);
    ASSERT_NE(player.session.PendingBox(), nullptr);
    const std::string before = Dump(player.game);
    player.Tap(CardMiddle({2, 2}));
    player.Drag(CardMiddle({2, 3}), FingerFor({1, 3}));
    const Random dealt = player.game.Rng;
    const Rect deal = player.session.View().DealButton;
    player.Tap({deal.left + 10, deal.top + 5});
    EXPECT_EQ(Dump(player.game), before);
    EXPECT_EQ(player.game.Rng, dealt);
    EXPECT_FALSE(player.Carrying());

    // Its touch began while the box was open: the lift after the answer is not a tap.
    player.Down(CardMiddle({2, 2}));
    player.session.Answer({false, {}});
    ASSERT_EQ(player.session.PendingBox(), nullptr);
    player.Up(CardMiddle({2, 2}));
    EXPECT_FALSE(player.Carrying());
    // A lift with no touch before it, as a box's button leaves behind, is no tap either.
    player.Up(CardMiddle({2, 2}));
    EXPECT_FALSE(player.Carrying());
    // The next tap picks up.
    player.Tap(CardMiddle({2, 2}));
    EXPECT_TRUE(player.Carrying());
  }
}

}  // namespace
}  // namespace tarvine
