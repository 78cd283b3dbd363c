// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/table_words.h"

#include <gtest/gtest.h>

#include "core/rules/no_window.h"

namespace tarvine {
namespace {

// A fresh arena over the ordered deck, with a run of one suit on a grid pile.
Game Arena() {
  Game game;
  CreateDeck(game);
  // Grid piles that a test leaves alone, such as (1, 1), are expected to read as empty after this.
  NewArena(game);
  return game;
}
// Marks the pile filled and stores only the two ends of the run. Equal ends make a single card,
// told by its name alone. The expected texts fix the suit numbers: 1 Spades, 2 Hearts, 3 Clubs, 4
// Diamonds.
void SetRun(Game& game, int col, int row, int suit, int bottom, int top) {
  TPile& pile = game.Pile(col, row);
  pile.Empty = false;
  pile.BottomCard = CardNumber(suit, bottom);
  pile.TopCard = CardNumber(suit, top);
}

TEST(TableDescription, TellsEveryPlaceTheReserveAndTheCarriedRun) {
  Game game = Arena();
  SetRun(game, 1, 2, 2, 4, 9);
  SetRun(game, 4, 1, 1, 11, 11);
  // A stack holds 7 - index cards: index 1 is a full six, 6 is the last card and 7 is used up.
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
    // Every slot gets a different rank, so the text shows which slot was read. At (3, 3), index 4
    // plus row 3 gives the Seven of Clubs.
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
  // The deck entries and the carried run stay set; the count and the flag alone must silence them.
  game.ReserveCount = 0;
  game.Window.TempPicVisible = false;
  EXPECT_TRUE(TableDescription(game).ends_with("Reserve empty. Suits completed: 1."));
}

// Each kind of place under its name, as the cursor's place is told.
TEST(PlaceName, SaysTheKindThePositionAndWhatThePlaceHolds) {
  Game game = Arena();
  NoWindow quiet;
  SetRun(game, 1, 2, 1, 5, 7);
  SetRun(game, 4, 1, 2, 12, 12);
  const auto stack = [&game](int col, int row, int index, bool faceUp) {
    TPile& pile = game.Pile(col, row);
    pile.StackIndex = static_cast<std::int8_t>(index);
    pile.FaceUp = faceUp;
    pile.Empty = index == 7;
    // Index 7 has no card of its own, so the queen goes into slot 6, where an empty stack must not
    // name her.
    pile.StackCards[index < 7 ? index : 6] = CardNumber(2, 12);
  };
  // Index 2 leaves five cards: the queen on top and four face down.
  stack(2, 3, 2, true);
  stack(3, 2, 6, true);
  stack(3, 3, 4, false);
  stack(2, 4, 7, true);
  game.ReserveCount = 16;
  // A reserve card's row is its index in the deck, so row 3 reads this entry.
  game.Deck[3] = CardNumber(2, 7);
  const struct {
    int col, row;
    const char* name;
  } cases[] = {
      {2, 3, "Stack, column 2 row 3: 4 cards face down, Queen of Hearts face up"},
      {3, 2, "Stack, column 3 row 2: Queen of Hearts face up"},
      {3, 3, "Stack, column 3 row 3: 3 cards face down"},
      {2, 4, "Stack, column 2 row 4: empty"},
      {1, 2, "Build pile, column 1 row 2: Five to Seven of Spades"},
      {1, 3, "Build pile, column 1 row 3: empty"},
      {4, 1, "Court pile, column 4 row 1: Queen of Hearts"},
      {1, 1, "Court pile, column 1 row 1: empty"},
      {5, 3, "Reserve card 3 of 16: Seven of Hearts"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceName(game, c.col, c.row), c.name);

  // This comes after the table of cases because it changes the stack at (2, 3). The four cards
  // beneath still count as face down, and the queen is told as carried.
  PickCard(game, quiet, 2, 3, 100, 100);
  EXPECT_EQ(PlaceName(game, 2, 3),
            "Stack, column 2 row 3: 4 cards face down, Queen of Hearts carried");
}

}  // namespace
}  // namespace tarvine
