// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solve/hint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/rules/no_window.h"
#include "model_fixture.h"
#include "replay.h"

namespace tarvine {
namespace {

// Bounds no test here comes near, so that only the positions' limit or the cancel flag ends a
// search early.
constexpr HintBounds kWide{200000, std::chrono::hours(1)};

// The hint for the game, searched for to its end.
HintAnswer FindHint(const Game& game, const HintBounds& bounds = kWide) {
  HintJob job(game, bounds);
  job.Run();
  return job.Answer();
}

// Three suits completed, the stacks used up, and Spades from Ace to Six on a build pile: what
// is left of the fourth suit lies where each case puts it.
class EndgameTest : public ModelTest {
 public:
  EndgameTest() {
    game.CompletedSuits = 3;
    for (int col = 2; col <= 3; ++col) {
      for (int row = 2; row <= 4; ++row) UseUpStack(col, row);
    }
    SetRun(1, 2, S, 1, 6);
    SetReserve({});
  }
};

TEST_F(EndgameTest, TheHintIsTheMoveThatWinsAndSaysSo) {
  const struct {
    std::vector<Card> reserve;
    bool sevenOnStack;
    SolveStep step;
    const char* words;
  } cases[] = {
      {{{S, 7}, {S, 8}, {S, 9}, {S, 10}, {S, 11}, {S, 12}, {S, 13}},
       false,
       {5, 1, true, 1, 2},
       "Move the Seven to King of Spades from Reserve card 1 of 7 to Build pile, column 1 row 2"},
      {{{S, 8}, {S, 9}, {S, 10}, {S, 11}, {S, 12}, {S, 13}},
       true,
       {2, 3, true, 1, 2},
       "Move the Seven of Spades from Stack, column 2 row 3 to Build pile, column 1 row 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    game.ReserveCount = 0;
    for (Card card : c.reserve) game.Deck[++game.ReserveCount] = Ref(card);
    UseUpStack(2, 3);
    if (c.sevenOnStack) SetStack(2, 3, 6, {S, 7});
    const HintAnswer answer = FindHint(game);
    ASSERT_EQ(answer.Outcome, HintOutcome::Step);
    EXPECT_EQ(answer.Step, c.step);
    EXPECT_EQ(HintWords(game, answer), c.words);
  }
}

TEST_F(EndgameTest, CardsCarriedArePutBackBeforeTheSearchAndStayCarried) {
  SetReserve({{S, 7}, {S, 8}, {S, 9}, {S, 10}, {S, 11}, {S, 12}, {S, 13}});
  Pick(5, 3);
  ASSERT_TRUE(game.Window.TempPicVisible);
  const Game before = game;
  const HintAnswer answer = FindHint(game);
  EXPECT_EQ(game, before);
  ASSERT_EQ(answer.Outcome, HintOutcome::Step);
  EXPECT_EQ(answer.Step, (SolveStep{5, 1, true, 1, 2}));
  EXPECT_EQ(HintWords(game, answer),
            "Move the Seven to King of Spades from Reserve card 1 of 7 to Build pile, column 1 "
            "row 2");
  EXPECT_EQ(game, before);
}

TEST_F(EndgameTest, ASuitThatCannotBeCompletedGivesNoLine) {
  // The Seven of Spades is nowhere to be had: the Eight to King cannot join the Ace to Six.
  SetReserve({{S, 8}, {S, 9}, {S, 10}, {S, 11}, {S, 12}, {S, 13}});
  const HintAnswer answer = FindHint(game);
  EXPECT_EQ(answer.Outcome, HintOutcome::NoneFound);
  EXPECT_EQ(HintWords(game, answer), "No winning line found from here; Undo may help");
}

TEST_F(EndgameTest, CheatModeDoesNotHideTheWin) {
  SetReserve({{S, 7}, {S, 8}, {S, 9}, {S, 10}, {S, 11}, {S, 12}, {S, 13}});
  game.CheatMode = true;
  EXPECT_EQ(FindHint(game).Outcome, HintOutcome::Step);
}

// A search run to its end, in pieces of `moves` moves.
Search::State RunOut(Search& search, long moves) {
  while (search.Advance(moves) == Search::State::Searching) {
  }
  return search.Current();
}

TEST(Hint, FromTheDealItIsTheFirstStepOfALineThatWins) {
  for (std::uint32_t state : {2442628581u, 731801301u, 1145038886u, 134798445u}) {
    SCOPED_TRACE(state);
    const Game game = Dealt(state);
    Search search(game, kWide.Positions);
    ASSERT_EQ(RunOut(search, 1 << 20), Search::State::Won);
    EXPECT_TRUE(ReplayWins(game, search.Path()));
    const HintAnswer answer = FindHint(game);
    ASSERT_EQ(answer.Outcome, HintOutcome::Step);
    EXPECT_EQ(answer.Step, search.Path().front());
  }
}

TEST(Hint, TakenInSmallPiecesTheSearchFindsWhatItFindsInOne) {
  const Game game = Dealt(731801301u);
  Search whole(game, kWide.Positions);
  ASSERT_EQ(RunOut(whole, 1 << 20), Search::State::Won);
  for (long moves : {1L, 7L, 256L}) {
    SCOPED_TRACE(moves);
    Search pieces(game, kWide.Positions);
    EXPECT_EQ(RunOut(pieces, moves), Search::State::Won);
    EXPECT_EQ(pieces.Path(), whole.Path());
    EXPECT_EQ(pieces.Positions(), whole.Positions());
  }
}

// A deal the search does not win within 500 positions.
constexpr std::uint32_t kHardDeal = 2294429385u;

TEST(Hint, EachBoundEndsTheSearchWithoutALine) {
  const struct {
    const char* name;
    HintBounds bounds;
  } cases[] = {
      {"positions", {500, std::chrono::hours(1)}},
      {"time", {kWide.Positions, std::chrono::milliseconds(0)}},
  };
  const Game game = Dealt(kHardDeal);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindHint(game, c.bounds).Outcome, HintOutcome::NoneFound);
  }
  Search search(game, 500);
  EXPECT_EQ(RunOut(search, 1 << 20), Search::State::GaveUp);
  EXPECT_LE(search.Positions(), 501);
}

TEST(Hint, ACancelledSearchAnswersNothingAndSaysNothing) {
  const Game game = Dealt(kHardDeal);
  for (long movesBefore : {0L, 1L, 300L}) {
    SCOPED_TRACE(movesBefore);
    HintJob job(game, kWide);
    if (movesBefore > 0) {
      EXPECT_FALSE(job.Work(movesBefore));
    }
    job.Cancel();
    EXPECT_TRUE(job.Work(1));
    job.Run();
    const HintAnswer answer = job.Answer();
    EXPECT_EQ(answer.Outcome, HintOutcome::Cancelled);
    EXPECT_EQ(HintWords(game, answer), "");
  }
}

TEST(Hint, AStepThatOnlyTurnsAStackCardUpIsToldSo) {
  Game game = Dealt(kHardDeal);
  game.Pile(3, 4).FaceUp = false;
  EXPECT_EQ(HintWords(game, {HintOutcome::Step, {3, 4, false, 0, 0}}),
            "Turn up the top card of Stack, column 3 row 4");
}

}  // namespace
}  // namespace tarvine
