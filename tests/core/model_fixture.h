// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Games set up for rule tests: a real deal, then piles and the reserve laid out by hand.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/rules/model.h"
#include "recording_window.h"

namespace tarvine {

struct Card {
  int suit, rank;
};
constexpr int S = 1, H = 2, C = 3, D = 4;

class ModelTest : public ::testing::Test {
 public:
  ModelTest() {
    game.Rng.SetState(0x2468ACE1u);
    Deal(game, window);
    window.calls.clear();
  }

  static CardRef Ref(Card c) { return CardNumber(c.suit, c.rank); }

  // A build pile holding the run of `suit` from `bottom` to `top`.
  void SetRun(int col, int row, int suit, int bottom, int top) {
    TPile& p = game.Pile(col, row);
    p.BottomCard = CardNumber(suit, bottom);
    p.TopCard = CardNumber(suit, top);
    p.Empty = false;
  }
  // A stack on slot `index` whose current card is `current`.
  void SetStack(int col, int row, int index, Card current) {
    TPile& p = game.Pile(col, row);
    p.StackIndex = static_cast<std::int8_t>(index);
    p.StackCards[index] = Ref(current);
    p.FaceUp = true;
    p.Empty = false;
  }
  void UseUpStack(int col, int row) {
    TPile& p = game.Pile(col, row);
    p.StackIndex = 7;
    p.Empty = true;
  }
  void SetReserve(std::initializer_list<Card> cards) {
    game.ReserveCount = 0;
    for (Card c : cards) game.Deck[++game.ReserveCount] = Ref(c);
  }
  // Pick up at a pile, from the middle of the table.
  void Pick(int col, int row) {
    PickCard(game, window, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 200,
             200);
  }
  // True when the drop won the game.
  bool Place(int col, int row) {
    return PlaceCard(game, window, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
  }
  bool Move(std::pair<int, int> from, std::pair<int, int> to) {
    Pick(from.first, from.second);
    return Place(to.first, to.second);
  }
  const TCard& CardAt(CardRef ref) const { return game.Card(ref); }

  Game game;
  RecordingWindow window;
};

}  // namespace tarvine
