// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/table_words.h"

#include <gtest/gtest.h>

namespace tarvine {
namespace {

TEST(TableDescription, TellsEveryPlaceTheReserveAndTheCarriedRun) {
  Game game;
  CreateDeck(game);
  NewArena(game);
  TPile& run = game.Pile(1, 2);
  run.Empty = false;
  run.BottomCard = CardNumber(2, 4);
  run.TopCard = CardNumber(2, 9);
  TPile& single = game.Pile(4, 1);
  single.Empty = false;
  single.BottomCard = single.TopCard = CardNumber(1, 11);
  const struct {
    int col, row, index;
    bool faceUp, empty;
  } stacks[] = {{2, 2, 1, true, false}, {3, 2, 6, false, false}, {2, 3, 7, true, true},
                {3, 3, 4, true, false}, {2, 4, 2, true, false},  {3, 4, 5, true, false}};
  for (const auto& s : stacks) {
    TPile& stack = game.Pile(s.col, s.row);
    stack.StackIndex = static_cast<std::int8_t>(s.index);
    stack.FaceUp = s.faceUp;
    stack.Empty = s.empty;
    for (int slot = 1; slot <= 6; ++slot) stack.StackCards[slot] = CardNumber(3, slot + s.row);
  }
  game.ReserveCount = 2;
  game.Deck[1] = CardNumber(4, 1);
  game.Deck[2] = CardNumber(4, 13);
  game.CompletedSuits = 1;
  game.Window.TempPicVisible = true;
  game.MoveBottom = CardNumber(3, 10);
  game.MoveTop = CardNumber(3, 12);

  EXPECT_EQ(
      TableDescription(game),
      "Row 1: empty pile; the buttons; pile Jack of Spades. "
      "Row 2: pile Four of Hearts up to Nine of Hearts; stack of 6 cards showing Three of "
      "Clubs; stack of 1 card, face down; empty pile. "
      "Row 3: empty pile; used-up stack; stack of 3 cards showing Seven of Clubs; empty pile. "
      "Row 4: empty pile; stack of 5 cards showing Six of Clubs; stack of 2 cards showing "
      "Nine of Clubs; empty pile. "
      "Reserve of 2 cards: Ace of Diamonds, King of Diamonds. Suits completed: 1. "
      "Carrying Ten of Clubs up to Queen of Clubs.");
  game.ReserveCount = 0;
  game.Window.TempPicVisible = false;
  EXPECT_TRUE(TableDescription(game).ends_with("Reserve empty. Suits completed: 1."));
}

}  // namespace
}  // namespace tarvine
