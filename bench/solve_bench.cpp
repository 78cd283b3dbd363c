// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/solve/solver.h"

namespace tarvine {
namespace {

// The solver on deals that keep its search busy (one not won within the limit, three won after
// a thousand positions or more), the shortening of the paths found included: distinct positions
// looked at per second.
void BM_SolvePositions(benchmark::State& state) {
  constexpr std::uint32_t kDeals[] = {134798445u, 3285888893u, 2983831877u, 1408414362u};
  long positions = 0;
  for (auto _ : state) {
    for (const std::uint32_t deal : kDeals) {
      const SolveResult result = Solve(deal, 20000);
      benchmark::DoNotOptimize(result.steps.data());
      positions += result.positions;
    }
  }
  state.SetItemsProcessed(positions);
}
BENCHMARK(BM_SolvePositions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvine
