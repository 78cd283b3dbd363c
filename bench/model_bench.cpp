// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/rules/model.h"
#include "core/rules/no_window.h"
#include "support/random_player.h"

namespace tarvine {
namespace {

// Random play through the rules, the player's own look-ahead included: steps per second.
void BM_RandomPlay(benchmark::State& state) {
  std::uint32_t seed = 1;
  long steps = 0;
  for (auto _ : state) {
    const PlayReport report = PlayRandomGames(seed++, 1, 1000, false);
    benchmark::DoNotOptimize(report.acceptedMoves);
    steps += report.steps;
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_RandomPlay);

// The same with the invariants checked after every step, as the tests and soak runs do.
void BM_RandomPlayChecked(benchmark::State& state) {
  std::uint32_t seed = 1;
  long steps = 0;
  for (auto _ : state) {
    steps += PlayRandomGames(seed++, 1, 1000, true).steps;
  }
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_RandomPlayChecked);

// One move of a stack card onto an empty build pile and its undo, with nothing else around it.
void BM_MoveAndUndo(benchmark::State& state) {
  Game game;
  NoWindow window;
  game.Rng.SetState(42);
  Deal(game, window);
  for (auto _ : state) {
    PickCard(game, window, 2, 2, 100, 100);
    benchmark::DoNotOptimize(PlaceCard(game, window, 1, 2));
    Undo1Click(game, window);
    benchmark::DoNotOptimize(game.Pile(1, 2));
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_MoveAndUndo);

void BM_Deal(benchmark::State& state) {
  Game game;
  NoWindow window;
  for (auto _ : state) {
    Deal(game, window);
    benchmark::DoNotOptimize(game.Deck);
  }
}
BENCHMARK(BM_Deal);

}  // namespace
}  // namespace tarvine
