// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/table_words.h"

#include "core/rules/card_names.h"

namespace tarvine::inline core {
namespace {

std::string CardsWords(int count) {
  return count == 1 ? "1 card" : std::to_string(count) + " cards";
}

std::string PlaceWords(const Game& game, int col, int row) {
  const TPile& pile = game.Pile(col, row);
  if (!pile.Outlined) return col == 2 ? "the buttons" : "";
  if (!pile.IsStack) {
    if (pile.Empty) return "empty pile";
    return "pile " + RunWords(game, pile.BottomCard, pile.TopCard);
  }
  if (pile.Empty) return "used-up stack";
  const std::string size = "stack of " + CardsWords(7 - pile.StackIndex);
  if (!pile.FaceUp) return size + ", face down";
  return size + " showing " + CardWords(game.Card(pile.StackCards[pile.StackIndex]));
}

// The parts with the separator between them.
void Append(std::string& text, const std::string& part, const char* separator) {
  if (!text.empty()) text += separator;
  text += part;
}

}  // namespace

std::string CardWords(const TCard& card) {
  return std::string(RankNames[card.Rank - 1u]) + " of " + std::string(SuitNames[card.Suit - 1u]);
}

std::string RunWords(const Game& game, CardRef bottom, CardRef top) {
  if (bottom == top) return CardWords(game.Card(bottom));
  return CardWords(game.Card(bottom)) + " up to " + CardWords(game.Card(top));
}

std::string TableDescription(const Game& game) {
  std::string text;
  for (int row = 1; row <= 4; ++row) {
    std::string places;
    for (int col = 1; col <= 4; ++col) {
      const std::string place = PlaceWords(game, col, row);
      if (!place.empty()) Append(places, place, "; ");
    }
    Append(text, "Row " + std::to_string(row) + ": " + places, ". ");
  }
  std::string reserve;
  for (int i = 1; i <= game.ReserveCount; ++i) {
    Append(reserve, CardWords(game.Card(game.Deck[i])), ", ");
  }
  Append(text,
         reserve.empty() ? "Reserve empty"
                         : "Reserve of " + CardsWords(game.ReserveCount) + ": " + reserve,
         ". ");
  Append(text, "Suits completed: " + std::to_string(game.CompletedSuits), ". ");
  if (game.Window.TempPicVisible) Append(text, "Carrying " + CarriedWords(game), ". ");
  return text + ".";
}

std::string CarriedWords(const Game& game) {
  return game.Window.TempPicVisible ? RunWords(game, game.MoveBottom, game.MoveTop) : "";
}

}  // namespace tarvine::inline core
