// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "core/rules/drop_rules.h"
#include "core/rules/no_window.h"
#include "model_fixture.h"
#include "support/dump.h"
#include "support/random_player.h"

namespace tarvine {
namespace {

using Calls = std::vector<std::string>;

// Checks which drops of carried cards are accepted and what an accepted or refused drop leaves
// behind. The fixture tests set up a position, lift cards with Pick or CarryFromReserve, drop them
// with Place (Move does both), then compare the shared `game` and the calls recorded in
// `window.calls`. Table-driven tests copy the dealt game back before each case, so that cases do
// not affect one another. The last test needs no fixture: it plays random games and compares
// DropAccepted with the outcome of PlaceCard.
class PlaceCardTest : public ModelTest {
 public:
  // Puts `run` alone in the reserve, so that picking reserve position 1 carries all of it.
  void CarryFromReserve(int suit, int low, int high) {
    // The count restarts at 0 and is raised before each store, so the run fills the positions from
    // 1 up: low 5, high 7 gives Deck[1] to Deck[3]. Later slots keep their old cards.
    game.ReserveCount = 0;
    for (int rank = low; rank <= high; ++rank)
      game.Deck[++game.ReserveCount] = CardNumber(suit, rank);
    Pick(5, 1);
  }
};

TEST_F(PlaceCardTest, EachPileTakesOnlyWhatItsRulesAllow) {
  struct Case {
    const char* what;
    int col, row;
    void (*setUp)(PlaceCardTest&);
    int suit, low, high;  // the carried run
    bool accepted;
    std::string holds;  // the target afterwards, for a grid slot
  };
  auto none = [](PlaceCardTest&) {};
  // A run joins a pile when it has the same suit and starts one rank above the pile's top card:
  // 3H-4H takes 5H-6H but not 6H-7H. Empty piles differ by kind: a court pile (row 1) refuses a
  // 10, a build pile takes an Ace, a King or a run, and a used-up stack takes a lone Jack or King
  // but not Jack and Queen together.
  const Case cases[] = {
      {"empty court pile, a 10", 1, 1, none, S, 10, 10, false, "--"},
      {"empty court pile, a 10 to Queen", 4, 1, none, S, 10, 12, false, "--"},
      {"empty court pile, a Jack", 1, 1, none, S, 11, 11, true, "JS"},
      {"empty court pile, Jack to King", 4, 1, none, H, 11, 13, true, "JH-KH"},
      {"empty court pile, a King", 4, 1, none, D, 13, 13, true, "KD"},
      {"court JC, the Queen", 1, 1, [](PlaceCardTest& t) { t.SetRun(1, 1, C, 11, 11); }, C, 12, 12,
       true, "JC-QC"},
      {"court JC, Queen and King", 1, 1, [](PlaceCardTest& t) { t.SetRun(1, 1, C, 11, 11); }, C, 12,
       13, true, "JC-KC"},
      {"court JC, another suit's Queen", 1, 1, [](PlaceCardTest& t) { t.SetRun(1, 1, C, 11, 11); },
       H, 12, 12, false, "JC"},
      {"court JC, skipping a rank", 4, 1, [](PlaceCardTest& t) { t.SetRun(4, 1, C, 11, 11); }, C,
       13, 13, false, "JC"},
      {"court JC-QC, the King", 4, 1, [](PlaceCardTest& t) { t.SetRun(4, 1, C, 11, 12); }, C, 13,
       13, true, "JC-KC"},
      {"empty build pile, 5 to 7", 1, 2, none, S, 5, 7, true, "5S-7S"},
      {"empty build pile, an Ace", 4, 4, none, D, 1, 1, true, "AD"},
      {"empty build pile, a King", 1, 3, none, D, 13, 13, true, "KD"},
      {"build 3H-4H, 5H-6H", 4, 2, [](PlaceCardTest& t) { t.SetRun(4, 2, H, 3, 4); }, H, 5, 6, true,
       "3H-6H"},
      {"build 3H-4H, another suit", 4, 2, [](PlaceCardTest& t) { t.SetRun(4, 2, H, 3, 4); }, D, 5,
       5, false, "3H-4H"},
      {"build 3H-4H, skipping a rank", 4, 2, [](PlaceCardTest& t) { t.SetRun(4, 2, H, 3, 4); }, H,
       6, 7, false, "3H-4H"},
      {"build 5H, a lower card", 1, 4, [](PlaceCardTest& t) { t.SetRun(1, 4, H, 5, 5); }, H, 4, 4,
       false, "5H"},
      {"stack holding cards, a King", 2, 2,
       [](PlaceCardTest& t) {
         t.SetStack(2, 2, 3, {S, 5});
       },
       H, 13, 13, false, "3:5S"},
      {"used-up stack, a King", 3, 3, [](PlaceCardTest& t) { t.UseUpStack(3, 3); }, H, 13, 13, true,
       "6:KH"},
      {"used-up stack, a Jack", 2, 4, [](PlaceCardTest& t) { t.UseUpStack(2, 4); }, C, 11, 11, true,
       "6:JC"},
      {"used-up stack, Jack and Queen", 3, 3, [](PlaceCardTest& t) { t.UseUpStack(3, 3); }, H, 11,
       12, false, "--"},
      {"used-up stack, a 10", 3, 3, [](PlaceCardTest& t) { t.UseUpStack(3, 3); }, H, 10, 10, false,
       "--"},
      {"button slot", 2, 1, none, H, 11, 11, false, ".."},
      {"the other button slot", 3, 1, none, H, 5, 5, false, ".."},
      {"the reserve", 5, 3, none, H, 5, 5, false, ""},
      {"no pile", 99, 99, none, H, 5, 5, false, ""},
      {"left of the table", 0, 0, none, H, 5, 5, false, ""},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game = dealt;
    c.setUp(*this);
    CarryFromReserve(c.suit, c.low, c.high);
    // The state while carrying serves twice: DropAccepted must judge from it without a drop being
    // made, and a refused drop must leave the counts, grid and deck as they are here.
    const Game picked = game;
    EXPECT_EQ(
        DropAccepted(picked, static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.row)),
        c.accepted);
    window.calls.clear();
    Place(c.col, c.row);
    SCOPED_TRACE(Dump(game));
    const WindowState& w = game.Window;
    EXPECT_FALSE(w.TempPicVisible);
    EXPECT_TRUE(w.DealButtonEnabled);
    EXPECT_TRUE(w.DragCardsEnabled);
    EXPECT_EQ(w.Undo1Visible, c.accepted);
    EXPECT_EQ(w.Undo1Enabled, c.accepted);
    EXPECT_EQ(w.Timer1Interval, c.accepted ? 1000 : 0);
    EXPECT_EQ(game.ReserveCount, c.accepted ? 0 : picked.ReserveCount);
    EXPECT_EQ(game.MoveCount, c.accepted ? 0 : picked.MoveCount);
    if (!c.holds.empty()) {
      EXPECT_EQ(PileText(game, c.col, c.row), c.holds);
    }
    if (c.accepted) {
      // An accepted drop redraws the target first and then the reserve it came from; a refused one
      // redraws just the reserve.
      EXPECT_EQ(window.calls,
                (Calls{"UpdatePile " + std::to_string(c.col) + " " + std::to_string(c.row),
                       "UpdatePile 5 1"}));
      // The undo record keeps the target pile as it was before the drop, together with both
      // places.
      EXPECT_EQ(game.UndoTarget, picked.Pile(c.col, c.row));
      EXPECT_EQ(game.UndoSourceCol, 5);
      EXPECT_EQ(game.UndoSourceRow, 1);
      EXPECT_EQ(game.UndoTargetCol, c.col);
      EXPECT_EQ(game.UndoTargetRow, c.row);
    } else {
      EXPECT_EQ(window.calls, (Calls{"UpdatePile 5 1"}));
      EXPECT_EQ(game.Arena, picked.Arena);
      EXPECT_EQ(game.Deck, picked.Deck);
    }
    EXPECT_EQ(ClockCaption(w.Panel1Time), "Time: 0 ");
  }
}

TEST_F(PlaceCardTest, DroppingBackOnTheSourceLeavesItAsBeforeThePick) {
  struct Case {
    const char* what;
    int col, row;
    void (*setUp)(PlaceCardTest&);
  };
  const Case cases[] = {
      {"build pile", 1, 3, [](PlaceCardTest& t) { t.SetRun(1, 3, S, 2, 5); }},
      {"court pile", 4, 1, [](PlaceCardTest& t) { t.SetRun(4, 1, D, 11, 12); }},
      {"stack on slot 2", 2, 2,
       [](PlaceCardTest& t) {
         t.SetStack(2, 2, 2, {C, 13});
       }},
      {"stack on slot 6 with a court card", 3, 4,
       [](PlaceCardTest& t) {
         // With its Queen gone, a stack on slot 6 has no cards left, the state in which a stack
         // takes a lone court card. Dropping the Queen back must still count as a return, not as a
         // move.
         t.SetStack(3, 4, 6, {C, 12});
       }},
      {"stack on slot 6 with a low card", 3, 2,
       [](PlaceCardTest& t) {
         t.SetStack(3, 2, 6, {H, 3});
       }},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game = dealt;
    c.setUp(*this);
    const Game before = game;
    Pick(c.col, c.row);
    EXPECT_FALSE(
        DropAccepted(game, static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.row)));
    // Move picks the cards up itself, so the pick made for the check above is thrown away first.
    game = before;
    window.calls.clear();
    Move({c.col, c.row}, {c.col, c.row});
    SCOPED_TRACE(Dump(game));
    EXPECT_EQ(game.Arena, before.Arena);
    EXPECT_FALSE(game.Window.Undo1Visible);
    EXPECT_EQ(game.Window.Timer1Interval, 0);
    // Putting cards back must leave the undo record alone, or a return would replace the last real
    // move in it.
    EXPECT_EQ(game.UndoTarget, before.UndoTarget);
    EXPECT_EQ(game.UndoTargetCol, before.UndoTargetCol);
    // A run lifted from the grid counts as one here, even the four cards 2S to 5S, and the refusal
    // leaves that count in place.
    EXPECT_EQ(game.MoveCount, 1);
    const std::string at = std::to_string(c.col) + " " + std::to_string(c.row);
    EXPECT_EQ(window.calls.back(), "UpdatePile " + at);
  }
}

TEST_F(PlaceCardTest, AnAcceptedRunLeavesTheReserveClosedUpWithABackup) {
  SetReserve({{S, 1}, {S, 4}, {S, 9}, {H, 2}, {H, 5}, {H, 6}, {H, 7}, {C, 3}, {D, 8}, {D, 13}});
  const Array1<CardRef, 52> before = game.Deck;
  // Position 5 holds 5H and the run reaches 7H; 3C at position 8 ends it, so three cards are
  // carried. Once they leave, positions 8 to 10 close up to 5 to 7 and the count drops from 10 to
  // 7.
  Pick(5, 5);
  EXPECT_EQ(game.MoveCount, 3);
  Place(1, 2);
  SCOPED_TRACE(Dump(game));
  EXPECT_EQ(game.ReserveCount, 7);
  const CardRef expected[] = {Ref({S, 1}), Ref({S, 4}), Ref({S, 9}), Ref({H, 2}),
                              Ref({C, 3}), Ref({D, 8}), Ref({D, 13})};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(game.Deck[i], expected[i - 1]) << i;
  EXPECT_EQ(game.ReserveBackup, before);
  EXPECT_EQ(game.ReserveBackupCount, 10);
  EXPECT_EQ(PileText(game, 1, 2), "5H-7H");
  EXPECT_EQ(window.calls,
            (Calls{"UpdatePile 5 5", "Compose 5H 7H", "UpdatePile 1 2", "UpdatePile 5 5"}));
}

TEST_F(PlaceCardTest, AStackIsPlayedThroughItsSixCardsAndThenTakesOneCourtCard) {
  const TPile dealt = game.Pile(2, 3);
  for (int index = 1; index <= 6; ++index) {
    SCOPED_TRACE(index);
    // From the second round on, the previous card lies here; emptied, the build pile takes
    // whatever rank the stack gives next.
    game.Pile(1, 2).Empty = true;
    Move({2, 3}, {1, 2});
    const TPile& s = game.Pile(2, 3);
    EXPECT_EQ(game.Pile(1, 2).BottomCard, dealt.StackCards[index]);
    // After the sixth card the index is 7 and the pile is empty; before that the next card already
    // lies face up.
    EXPECT_EQ(s.StackIndex, index + 1);
    EXPECT_TRUE(s.FaceUp);
    EXPECT_EQ(s.Empty, index == 6);
  }
  Pick(2, 3);  // used up: nothing to take
  EXPECT_FALSE(game.Window.TempPicVisible);

  CarryFromReserve(H, 13, 13);
  Place(2, 3);
  EXPECT_EQ(PileText(game, 2, 3), "6:KH");
  // The court card sits on slot 6, so the index steps back from 7 to 6, and it returns to 7 once
  // the King moves on.
  EXPECT_EQ(game.Pile(2, 3).StackIndex, 6);

  game.Pile(4, 4).Empty = true;
  Move({2, 3}, {4, 4});
  EXPECT_EQ(PileText(game, 2, 3), "--");
  EXPECT_EQ(game.Pile(2, 3).StackIndex, 7);
  EXPECT_EQ(PileText(game, 4, 4), "KH");
}

TEST_F(PlaceCardTest, ARunFromAceToKingOnABuildPileCompletesTheSuit) {
  struct Case {
    const char* what;
    void (*setUp)(PlaceCardTest&);
    std::pair<int, int> from, to;
  };
  const Case cases[] = {
      {"the King onto Ace to Queen",
       [](PlaceCardTest& t) {
         t.SetRun(1, 3, C, 1, 12);
         t.SetReserve({{C, 13}});
       },
       {5, 1},
       {1, 3}},
      {"Jack to King from the court row onto Ace to 10",
       [](PlaceCardTest& t) {
         t.SetRun(4, 4, C, 1, 10);
         t.SetRun(1, 1, C, 11, 13);
       },
       {1, 1},
       {4, 4}},
      {"a whole suit from the reserve onto an empty pile",
       [](PlaceCardTest& t) {
         t.game.ReserveCount = 13;
         for (int rank = 1; rank <= 13; ++rank) t.game.Deck[rank] = CardNumber(D, rank);
       },
       {5, 1},
       {1, 2}},
      {"a King from a stack onto Ace to Queen",
       [](PlaceCardTest& t) {
         t.SetRun(4, 3, S, 1, 12);
         t.SetStack(3, 2, 4, {S, 13});
       },
       {3, 2},
       {4, 3}},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game = dealt;
    // Starting at 1 shows that a completion adds one to the count and does not just set it.
    game.CompletedSuits = 1;
    c.setUp(*this);
    Move(c.from, c.to);
    SCOPED_TRACE(Dump(game));
    EXPECT_EQ(game.CompletedSuits, 2);
    EXPECT_EQ(PileText(game, c.to.first, c.to.second), "--");
    EXPECT_TRUE(game.Window.Undo1Visible);

    // The completed run is gone, so the pile must act as an empty build pile again: it takes
    // 8H-9H, and a run that is not a full suit leaves the count at 2.
    CarryFromReserve(H, 8, 9);
    Place(c.to.first, c.to.second);
    EXPECT_EQ(PileText(game, c.to.first, c.to.second), "8H-9H");
    EXPECT_EQ(game.CompletedSuits, 2);
  }
}

// The session then ends the game and deals (session_test.cpp).
TEST_F(PlaceCardTest, TheFourthSuitWinsTheGameWithTheFinalTimeShown) {
  game.CompletedSuits = 3;
  game.ElapsedTime = 42;
  SetRun(1, 4, H, 1, 12);
  SetReserve({{H, 13}});
  // An unchanged generator afterwards shows that the winning move itself has not dealt a new game.
  const Random before = game.Rng;
  // Move returns true when the drop wins the game, here by taking the count from 3 to 4.
  EXPECT_TRUE(Move({5, 1}, {1, 4}));
  SCOPED_TRACE(Dump(game));
  EXPECT_EQ(window.calls,
            (Calls{"UpdatePile 5 1", "Compose KH KH", "UpdatePile 1 4", "UpdatePile 5 1"}));
  EXPECT_EQ(game.CompletedSuits, 4);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: 42 ");
  EXPECT_EQ(game.Rng, before);
}

TEST_F(PlaceCardTest, TheThirdSuitDoesNotEndTheGame) {
  game.CompletedSuits = 2;
  SetRun(1, 4, H, 1, 12);
  SetReserve({{H, 13}});
  EXPECT_FALSE(Move({5, 1}, {1, 4}));
  EXPECT_EQ(game.CompletedSuits, 3);
  EXPECT_EQ(game.ReserveCount, 0);
  EXPECT_TRUE(game.Window.Undo1Visible);
}

TEST_F(PlaceCardTest, InCheatModeTheGameGoesOnPastFourSuits) {
  game.CheatMode = true;
  game.Window.Timer1Tag = 0;
  game.CompletedSuits = 3;
  for (int expected : {4, 5}) {
    // Completing the suit empties the pile, so the twelve cards are laid again for the second
    // round. That takes the count to 5, and neither round reports a win.
    SetRun(1, 4, H, 1, 12);
    SetReserve({{H, 13}});
    EXPECT_FALSE(Move({5, 1}, {1, 4}));
    EXPECT_EQ(game.CompletedSuits, expected);
  }
  EXPECT_TRUE(game.CheatMode);
  EXPECT_EQ(game.Window.Timer1Interval, 0);  // the clock stays stopped in cheat mode
}

TEST_F(PlaceCardTest, ANegativeClockIsShownOnceAndThenSetToZero) {
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted);
    game.ElapsedTime = -30;
    game.Pile(1, 2).Empty = true;
    CarryFromReserve(S, 3, 3);
    // The accepted drop goes to build pile 1 2 and the refused one to button slot 2 1; both must
    // treat the clock alike.
    Place(accepted ? 1 : 2, accepted ? 2 : 1);
    EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: -30 ");
    EXPECT_EQ(game.ElapsedTime, 0);
  }
}

TEST_F(PlaceCardTest, TheClockStartsAtTheFirstAcceptedDropAndKeepsRunning) {
  game.ElapsedTime = 5;
  CarryFromReserve(S, 3, 3);
  // Putting the card back on the reserve is a refusal: the timer stays off, yet the caption is
  // brought up to date.
  Place(5, 1);
  EXPECT_EQ(game.Window.Timer1Interval, 0);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: 5 ");
  Move({5, 1}, {1, 2});
  EXPECT_EQ(game.Window.Timer1Interval, 1000);
  game.ElapsedTime = 9;
  Move({1, 2}, {4, 2});
  EXPECT_EQ(game.Window.Timer1Interval, 1000);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: 9 ");
}

// The judgement alone, as the solver asks for it before copying a game to try a drop, must be the
// one PlaceCard makes: on every position random play reaches while carrying, cheat edits among
// them, for every place a drop can name.
TEST(DropAccepted, AgreesWithPlaceCardOnEveryPlaceWhileCarrying) {
  for (const bool cheats : {false, true}) {
    SCOPED_TRACE(cheats);
    RandomPlayer player(cheats ? 0xC0FFEEu : 7u, cheats);
    NoWindow window;
    long accepted = 0;
    long refused = 0;
    for (std::uint32_t deal = 1; deal <= 40; ++deal) {
      Game game;
      game.Rng.SetState(deal * 0x9E3779B9u);
      Deal(game, window);
      for (int step = 0; step < 600; ++step) {
        player.Step(game, window);
        if (!game.Window.TempPicVisible) continue;
        for (int col = -1; col <= 6; ++col) {
          for (const int row : {-1, 0, 1, 2, 3, 4, 5, 16, 17, 99}) {
            const auto c = static_cast<std::int16_t>(col);
            const auto r = static_cast<std::int16_t>(row);
            // PlaceCard changes the game it is given, so each place is tried on a fresh copy and
            // the carried state stays intact for the next one.
            Game placed = game;
            (void)PlaceCard(placed, window, c, r);
            // An accepted drop clears MoveCount; a refused one keeps the count of the carried
            // run.
            const bool byPlaceCard = placed.MoveCount == 0;
            ASSERT_EQ(DropAccepted(game, c, r), byPlaceCard)
                << "drop on " << col << " " << row << "\n"
                << Dump(game);
            ++(byPlaceCard ? accepted : refused);
          }
        }
      }
    }
    // Agreement proves little if one outcome hardly occurs, so both must have been seen more than
    // 1000 times.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
  }
}

}  // namespace
}  // namespace tarvine
