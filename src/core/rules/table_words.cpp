// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/table_words.h"

#include "core/layout/places.h"
#include "core/rules/card_names.h"

namespace tarvine::inline core {
namespace {

// Builds the English phrases that tell the cards, piles, moves and results of a game; the game is
// only read. Small phrases make larger ones: a card's words go into a run's, a run's into a
// place's, and the places into the description of the whole table. Phrases about the carried run
// read MoveBottom and MoveTop, so these must still describe the move when the phrase is built.
std::string CardsWords(int count) {
  return count == 1 ? "1 card" : std::to_string(count) + " cards";
}

std::string PlaceWords(const Game& game, int col, int row) {
  const TPile& pile = game.Pile(col, row);
  // A cell that is not outlined holds no pile; outside column 2 its empty string makes
  // TableDescription leave the place out.
  if (!pile.Outlined) return col == 2 ? "the buttons" : "";
  if (!pile.IsStack) {
    if (pile.Empty) return "empty pile";
    return "pile " + RunWords(game, pile.BottomCard, pile.TopCard);
  }
  if (pile.Empty) return "used-up stack";
  // The count falls as StackIndex rises: index 3 gives 7 - 3 = 4 cards, index 6 gives "1 card".
  const std::string size = "stack of " + CardsWords(7 - pile.StackIndex);
  // A face-down top card is not named, so the description tells no more than the table shows.
  if (!pile.FaceUp) return size + ", face down";
  return size + " showing " + CardWords(game.Card(pile.StackCards[pile.StackIndex]));
}

// The parts with the separator between them.
void Append(std::string& text, const std::string& part, const char* separator) {
  // No separator goes before the first part. An empty part would still get one, so
  // TableDescription tests each place before adding it.
  if (!text.empty()) text += separator;
  text += part;
}

}  // namespace

std::string CardWords(const TCard& card) {
  // Ranks and suits count from 1 and the name tables from 0, so rank 1 reads entry 0. A value of 0
  // would index out of range.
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
  // The reserve lies at the start of the deck, from Deck[1] to Deck[ReserveCount]; with a count of
  // 0 the loop adds nothing and "Reserve empty" is told.
  for (int i = 1; i <= game.ReserveCount; ++i) {
    Append(reserve, CardWords(game.Card(game.Deck[i])), ", ");
  }
  Append(text,
         reserve.empty() ? "Reserve empty"
                         : "Reserve of " + CardsWords(game.ReserveCount) + ": " + reserve,
         ". ");
  Append(text, "Suits completed: " + std::to_string(game.CompletedSuits), ". ");
  if (game.Window.TempPicVisible) Append(text, "Carrying " + CarriedWords(game), ". ");
  // Append puts ". " only between sentences, so the last one gets its full stop here.
  return text + ".";
}

std::string CarriedWords(const Game& game) {
  // The move's card references are read only while a run is carried.
  return game.Window.TempPicVisible ? RunWords(game, game.MoveBottom, game.MoveTop) : "";
}

std::string RunName(const Game& game, CardRef bottom, CardRef top) {
  if (bottom == top) return CardWords(game.Card(bottom));
  // Only the top card's suit is named, so this wording fits a run of a single suit.
  return std::string(RankNames[game.Card(bottom).Rank - 1u]) + " to " + CardWords(game.Card(top));
}

std::string PlaceTitle(const Game& game, int col, int row) {
  if (col == ReserveColumn) {
    return "Reserve card " + std::to_string(row) + " of " + std::to_string(game.ReserveCount);
  }
  const char* kind = IsStackColumn(col) ? "Stack" : row == 1 ? "Court pile" : "Build pile";
  return std::string(kind) + ", column " + std::to_string(col) + " row " + std::to_string(row);
}

std::string PlaceName(const Game& game, int col, int row) {
  const std::string title = PlaceTitle(game, col, row) + ": ";
  // For the reserve, row indexes the deck directly and must lie between 1 and ReserveCount.
  if (col == ReserveColumn) return title + CardWords(game.Card(game.Deck[row]));
  const TPile& pile = game.Pile(col, row);
  if (pile.Empty) return title + "empty";
  if (!pile.IsStack) return title + RunName(game, pile.BottomCard, pile.TopCard);
  // The card carried from a stack is its top card, turned down on it until the drop.
  const bool carried = game.Window.TempPicVisible && game.SourceCol == col && game.SourceRow == row;
  const int count = 7 - pile.StackIndex;
  // A carried card is named even though its pile still counts as face down.
  if (!pile.FaceUp && !carried) return title + CardsWords(count) + " face down";
  const std::string top =
      CardWords(game.Card(pile.StackCards[pile.StackIndex])) + (carried ? " carried" : " face up");
  // The count includes the top card: with StackIndex 3, count is 4 and the text tells 3 cards face
  // down and then the top one. A last card is told alone.
  return title + (count > 1 ? CardsWords(count - 1) + " face down, " + top : top);
}

std::string PickedUpWords(const Game& game) {
  return "Picked up " + RunName(game, game.MoveBottom, game.MoveTop);
}

std::string TurnedUpWords(const TCard& card) { return "Turned up " + CardWords(card); }

std::string DropWords(const Game& game, DropOutcome outcome, int col, int row) {
  const std::string run = RunName(game, game.MoveBottom, game.MoveTop);
  switch (outcome) {
    case DropOutcome::Put:
      return "Put " + run + " on " + PlaceTitle(game, col, row);
    case DropOutcome::Refused:
      return PlaceTitle(game, col, row) + " refused " + run + "; it goes back";
    case DropOutcome::PutBack:
      break;
  }
  // A run put back needs no place name, so column and row go unused and may be 0, 0.
  return "Put back " + run;
}

std::string SuitCompletedWords(const TCard& card, int completed) {
  return std::string(SuitNames[card.Suit - 1u]) + " completed, " + std::to_string(completed) +
         " of 4 suits";
}

std::string GameWonWords(int seconds) {
  // Only 1 takes the singular; 0 gives "0 seconds".
  return "Game won in " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace tarvine::inline core
