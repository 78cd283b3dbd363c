// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/model.h"
#include "recording_window.h"
#include "support/dump.h"

namespace tarvine {
namespace {

// Pins the random generator to known numbers and then checks the deal built on it. Fixed generator
// states must give fixed draws, and through them fixed games, portraits and window calls. Further
// tests deal repeatedly from one Game and check that no card is lost or doubled, and that a deal
// resets an interrupted game apart from a few fields it leaves alone. The helpers turn card
// references into names, so a failure shows readable cards.
TEST(Random, FirstDrawsFollowTheFormula) {
  struct Case {
    std::uint32_t state;
    int draws[4];  // for n = 7, 52, 52, 2
    std::uint32_t after;
  };
  const Case cases[] = {
      {0x00000000u, {0, 1, 44, 0}, 0x33DC589Cu},  {0x00000001u, {0, 44, 10, 0}, 0x45DE2B0Du},
      {0xFFFFFFFFu, {6, 10, 27, 0}, 0x21DA862Bu}, {0x12345678u, {5, 24, 44, 1}, 0xF25CF394u},
      {0x0C1E2A0Fu, {4, 49, 11, 1}, 0x83BC373Bu},
  };
  // The order matters, since each draw moves the state on. A draw for n lies between 0 and n - 1.
  const int ns[] = {7, 52, 52, 2};
  for (const Case& c : cases) {
    Random rng(c.state);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(rng.Next(ns[i]), c.draws[i]) << std::hex << c.state << " draw " << i;
    // The state after four draws is compared as well, because different states can give the same
    // small draws.
    EXPECT_EQ(rng.State(), c.after) << std::hex << c.state;
  }
}

TEST(Random, SeedPutsHourAndMinuteLowAndSecondAndHundredthsHigh) {
  struct Case {
    int hour, minute, second, hundredths;
    std::uint32_t seed;
  };
  // One byte for each part, from the top: second, hundredths, hour, minute. 13:45:07.99 gives 07,
  // 63, 0D, 2D in hexadecimal, thus 0x07630D2D.
  const Case cases[] = {
      {0, 0, 0, 0, 0x00000000u},
      {13, 45, 7, 99, 0x07630D2Du},
      {23, 59, 59, 99, 0x3B63173Bu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Random::SeedFromTimeOfDay(c.hour, c.minute, c.second, c.hundredths), c.seed)
        << c.hour << ":" << c.minute << ":" << c.second << "." << c.hundredths;
  }
}

std::vector<std::string> Names(const Game& game, const std::vector<CardRef>& refs) {
  std::vector<std::string> out;
  for (CardRef r : refs) out.push_back(CardName(game.Card(r)));
  return out;
}

std::vector<CardRef> StackSlots(const Game& game, int col, int row) {
  const TPile& p = game.Pile(col, row);
  return {p.StackCards.begin(), p.StackCards.end()};
}

// Only the first ReserveCount entries of Deck are the reserve; the entries after them are not in
// it, whatever they hold.
std::vector<CardRef> Reserve(const Game& game) {
  return {game.Deck.begin(), game.Deck.begin() + game.ReserveCount};
}

TEST(Deal, GivenStatesGiveTheseGames) {
  struct Case {
    std::uint32_t state;
    int portrait;
    std::vector<std::string> firstStack, lastStack, reserve;
  };
  // The stacks are listed from slot 1 on, in dealt order, while the reserve comes sorted by suit,
  // S, H, C, D, and by rank within it.
  const Case cases[] = {
      {0x00000000u,
       1,
       {"4C", "QH", "3H", "8D", "6C", "5H"},
       {"QC", "KS", "JC", "2D", "3S", "8S"},
       {"AS", "5S", "7S", "9S", "TS", "JS", "QS", "AH", "2H", "4H", "JH", "AC", "2C", "7C", "8C",
        "9C"}},
      {0x12345678u,
       6,
       {"7C", "QH", "QS", "8C", "3S", "5S"},
       {"4C", "KC", "TS", "7H", "AS", "KS"},
       {"2S", "8S", "JS", "6H", "8H", "9H", "JH", "AC", "6C", "JC", "QC", "5D", "6D", "7D", "8D",
        "QD"}},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {  // the same state deals the same game again
      // A new Game for each round, so the second deal cannot depend on what the first left behind.
      Game game;
      RecordingWindow window;
      game.Rng.SetState(c.state);
      Deal(game, window);
      SCOPED_TRACE(Dump(game));
      // The window must hear of the portrait first and be redrawn after it, with no other call.
      EXPECT_EQ(window.calls, (std::vector<std::string>{
                                  "PortraitSwap " + std::to_string(c.portrait), "ArenaUpdate"}));
      EXPECT_EQ(Names(game, StackSlots(game, 2, 2)), c.firstStack);
      EXPECT_EQ(Names(game, StackSlots(game, 3, 4)), c.lastStack);
      EXPECT_EQ(Names(game, Reserve(game)), c.reserve);
    }
  }
}

TEST(Deal, EveryCardLiesOnceInTheStacksOrTheReserve) {
  Game game;
  RecordingWindow window;
  game.Rng.SetState(7);
  for (int deal = 0; deal < 50; ++deal) {
    const Array1<CardRef, 52> before = game.Deck;
    Deal(game, window);
    SCOPED_TRACE(Dump(game));
    // The deal shuffles references in Deck; CardTable itself stays in order, with card n at place
    // n.
    for (int n = 1; n <= 52; ++n) {
      EXPECT_EQ(game.CardTable[n].Number(), n);
    }
    // Counts from 1 to 52 like the card numbers; element 0 is unused.
    int seen[53] = {};
    for (CardRef r : Reserve(game)) ++seen[r];
    // Stacks take Deck entries 52 down to 17, column 2 before column 3, row 2 to 4, slot 1 first.
    int k = 52;
    for (int col = 2; col <= 3; ++col) {
      for (int row = 2; row <= 4; ++row) {
        const TPile& p = game.Pile(col, row);
        for (int slot = 1; slot <= 6; ++slot, --k) {
          EXPECT_EQ(p.StackCards[slot], game.Deck[k]) << col << "," << row << " slot " << slot;
          ++seen[p.StackCards[slot]];
        }
      }
    }
    for (int n = 1; n <= 52; ++n) EXPECT_EQ(seen[n], 1) << "card " << n;
    // Strictly rising numbers in the first 16 entries mean a sorted reserve without duplicates.
    for (int i = 2; i <= 16; ++i)
      EXPECT_LT(game.Card(game.Deck[i - 1]).Number(), game.Card(game.Deck[i]).Number());
    EXPECT_EQ(game.ReserveCount, 16);
    // The generator runs on from deal to deal, so a Deck equal to the previous one would mean
    // nothing was shuffled.
    EXPECT_NE(game.Deck, before);
  }
}

TEST(Deal, StartsAFreshGameAndKeepsTheStatusLine) {
  Game game;
  RecordingWindow window;
  Deal(game, window);
  // Leave the game in the middle of something.
  game.CheatMode = true;
  // Values that differ from those of a fresh game, so that a field the deal forgets, or one it
  // must leave alone, can be told apart.
  game.CompletedSuits = 3;
  game.ElapsedTime = 77;
  game.MoveBottom = 40;
  game.MoveTop = 42;
  game.SourceCol = 1;
  game.SourceRow = 3;
  game.UndoTargetCol = 4;
  game.Pile(1, 2).Empty = false;
  game.Pile(2, 3).StackIndex = 7;
  game.Window.Timer1Tag = 0;
  game.Window.Timer1Interval = 1000;
  game.Window.Undo1Enabled = game.Window.Undo1Visible = true;
  game.Window.DealButtonEnabled = game.Window.DragCardsEnabled = false;
  game.Window.Panel1Time = 77;

  Deal(game, window);
  SCOPED_TRACE(Dump(game));
  EXPECT_FALSE(game.CheatMode);
  EXPECT_EQ(game.CompletedSuits, 0);
  EXPECT_EQ(game.ElapsedTime, 0);
  EXPECT_EQ(game.MoveBottom, 1);
  EXPECT_EQ(game.MoveTop, 1);
  // The source pile and the undo target survive the deal; the checks above want the moving cards
  // back at 1.
  EXPECT_EQ(game.SourceCol, 1);
  EXPECT_EQ(game.SourceRow, 3);
  EXPECT_EQ(game.UndoTargetCol, 4);
  const WindowState& w = game.Window;
  // The two timer fields were 0 and 1000 before the deal and must now be 1000 and 0.
  EXPECT_EQ(w.Timer1Tag, 1000);
  EXPECT_EQ(w.Timer1Interval, 0);
  EXPECT_FALSE(w.Undo1Enabled);
  EXPECT_FALSE(w.Undo1Visible);
  EXPECT_TRUE(w.DealButtonEnabled);
  EXPECT_TRUE(w.DragCardsEnabled);
  // The caption still shows the last game's 77 seconds although ElapsedTime is already 0.
  EXPECT_EQ(ClockCaption(w.Panel1Time), "Time: 77 ");

  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      const TPile& p = game.Pile(col, row);
      // Columns 2 and 3 have no pile in row 1. Those two records still count as IsStack, which
      // goes by column alone, but are empty and not outlined.
      const bool button = (col == 2 || col == 3) && row == 1;
      const bool stack = (col == 2 || col == 3) && row > 1;
      EXPECT_EQ(p.IsStack, col == 2 || col == 3) << col << "," << row;
      EXPECT_EQ(p.Outlined, !button) << col << "," << row;
      EXPECT_EQ(p.Empty, !stack) << col << "," << row;
      EXPECT_TRUE(p.FaceUp) << col << "," << row;
      if (stack) {
        EXPECT_EQ(p.StackIndex, 1) << col << "," << row;
      }
    }
  }
}

TEST(ClockCaption, IsTimeThenTheSecondsThenABlank) {
  EXPECT_EQ(ClockCaption(0), "Time: 0 ");
  // The number is neither padded nor cut, and the closing blank belongs to the caption.
  EXPECT_EQ(ClockCaption(9999), "Time: 9999 ");
  EXPECT_EQ(ClockCaption(-5), "Time: -5 ");
}

}  // namespace
}  // namespace tarvine
