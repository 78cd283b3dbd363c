// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/art/art.h"
#include "core/drawing/faces.h"
#include "core/drawing/table.h"

namespace tarvine {
namespace {

// Times the drawing of the whole table, of two piles and of card faces. One picture set, decoded
// on first use, serves every benchmark; each fetches it before its timed loop, which keeps
// decoding out of the figures. It is handed out mutable because composing a face draws on working
// surfaces inside it.
Art& BuiltinArt() {
  static Art art = LoadBuiltinArt();
  return art;
}

// Six fresh stacks, eight build piles with long runs and a full reserve.
Game BusyGame() {
  Game game;
  for (int s = 1; s <= 4; ++s) {
    for (int r = 1; r <= 13; ++r) {
      game.CardTable[CardNumber(s, r)] = {static_cast<std::uint8_t>(s),
                                          static_cast<std::uint8_t>(r)};
    }
  }
  for (int col : {2, 3}) {
    for (int row = 2; row <= 4; ++row) {
      TPile& pile = game.Pile(col, row);
      pile.Empty = false;
      pile.IsStack = true;
      pile.FaceUp = true;
      pile.StackIndex = 1;
      // Ranks run 1 to 6 while the suit steps with i: at column 2, row 2 the first card has suit 1
      // + 5 % 4 = 2, the next suit 3.
      for (int i = 1; i <= 6; ++i) pile.StackCards[i] = CardNumber(1 + (col + row + i) % 4, i);
    }
  }
  for (int col : {1, 4}) {
    for (int row = 1; row <= 4; ++row) {
      TPile& pile = game.Pile(col, row);
      pile.Empty = false;
      // col / 4 is 0 for column 1 and 1 for column 4, so the runs start at rank 1 or 2.
      pile.BottomCard = CardNumber(row, 1 + col / 4);
      pile.TopCard = CardNumber(row, 13);
    }
  }
  game.ReserveCount = 16;
  // Steps of three give 16 different numbers from 3 to 48, within the 52 cards.
  for (int i = 1; i <= 16; ++i) game.Deck[i] = static_cast<CardRef>(3 * i);
  return game;
}

void BM_ArenaUpdateBusyTable(benchmark::State& state) {
  const Game game = BusyGame();
  Table table(BuiltinArt());
  table.Resize(game.Window.ClientWidth, game.Window.ClientHeight, game.Window.TableBottom());
  for (auto _ : state) {
    table.ArenaUpdate(game);
    benchmark::DoNotOptimize(table.Base.Data());
  }
}
BENCHMARK(BM_ArenaUpdateBusyTable);

// A move from a build pile onto another: the two piles it redraws.
void BM_UpdatePilesOfOneMove(benchmark::State& state) {
  const Game game = BusyGame();
  Table table(BuiltinArt());
  table.Resize(game.Window.ClientWidth, game.Window.ClientHeight, game.Window.TableBottom());
  for (auto _ : state) {
    table.UpdatePile(game, 1, 3);
    table.UpdatePile(game, 4, 2);
    benchmark::DoNotOptimize(table.Base.Data());
  }
}
BENCHMARK(BM_UpdatePilesOfOneMove);

void BM_ComposeOneFace(benchmark::State& state) {
  Art& art = BuiltinArt();
  for (auto _ : state) benchmark::DoNotOptimize(GetBitmap(art, {2, 10}).Data());
}
BENCHMARK(BM_ComposeOneFace);

void BM_ComposeAll52Faces(benchmark::State& state) {
  Art& art = BuiltinArt();
  // One round composes 52 faces, so divide its time by 52 to compare it with the single face.
  for (auto _ : state) {
    for (std::uint8_t s = 1; s <= 4; ++s) {
      for (std::uint8_t r = 1; r <= 13; ++r)
        benchmark::DoNotOptimize(GetBitmap(art, {s, r}).Data());
    }
  }
}
BENCHMARK(BM_ComposeAll52Faces);

}  // namespace
}  // namespace tarvine
