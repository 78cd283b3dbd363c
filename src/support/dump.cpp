// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dump.h"

#include <cstdio>
#include <string_view>

#include "core/rules/card_names.h"

namespace tarvine {

std::string PileText(const Game& game, int col, int row) {
  const TPile& p = game.Pile(col, row);
  if (!p.Outlined) return "..";
  if (p.Empty) return "--";
  if (!p.IsStack) {
    std::string bottom = CardName(game.Card(p.BottomCard));
    if (p.BottomCard == p.TopCard) return bottom;
    return bottom + "-" + CardName(game.Card(p.TopCard));
  }
  if (p.StackIndex < 1 || p.StackIndex > 6) return std::to_string(p.StackIndex) + ":?";
  const std::string current = CardName(game.Card(p.StackCards[p.StackIndex]));
  return std::to_string(p.StackIndex) + ":" + (p.FaceUp ? current : "[" + current + "]");
}

std::string CardName(const TCard& card) {
  const auto letter = [](std::string_view letters, int number) {
    // Ranks and suits count from 1, the letters from 0; a number out of range gives a question
    // mark.
    return number >= 1 && number <= static_cast<int>(letters.size()) ? letters[number - 1u] : '?';
  };
  return {letter(RankLetters, card.Rank), letter(SuitLetters, card.Suit)};
}

std::string Dump(const Game& game) {
  std::string out;
  char line[96];
  for (int row = 1; row <= 4; ++row) {
    // Padding to seven characters keeps the columns aligned; the longest cell with a valid index,
    // such as a bracketed card, takes six.
    std::snprintf(line, sizeof line, "%d | %-7s %-7s %-7s %-7s\n", row,
                  PileText(game, 1, row).c_str(), PileText(game, 2, row).c_str(),
                  PileText(game, 3, row).c_str(), PileText(game, 4, row).c_str());
    out += line;
  }
  out += "reserve " + std::to_string(game.ReserveCount) + ":";
  // The count above is printed as stored, but the list stops at 52 cards.
  for (int i = 1; i <= game.ReserveCount && i <= 52; ++i)
    out += " " + CardName(game.Card(game.Deck[i]));
  out += "\n";
  if (game.Window.TempPicVisible) {
    std::snprintf(line, sizeof line, "carrying %s-%s from (%d, %d), count %d\n",
                  CardName(game.Card(game.MoveBottom)).c_str(),
                  CardName(game.Card(game.MoveTop)).c_str(), game.SourceCol, game.SourceRow,
                  static_cast<int>(game.MoveCount));
    out += line;
  }
  std::snprintf(line, sizeof line, "suits %d  time %d  undo %s  cheat %s\n",
                static_cast<int>(game.CompletedSuits), static_cast<int>(game.ElapsedTime),
                game.Window.Undo1Enabled ? "on" : "off", game.CheatMode ? "on" : "off");
  out += line;
  return out;
}

}  // namespace tarvine
