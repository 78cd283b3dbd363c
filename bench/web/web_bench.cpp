// SPDX-License-Identifier: GPL-3.0-or-later
// The web module's work, compiled natively through the same C functions the page calls, to hold
// the WebAssembly module's figures against (bench/web/measure.mjs does the same in the browser):
// a carried card's mouse move, each followed by the view, and a full drawing of the table with
// its view. Both start from the first deal at 10:20:30.00, its first stack's card picked up.
#include <benchmark/benchmark.h>

#include "tarvine_web.h"

namespace {

// Where the moves start: on the card of stack (2, 2).
constexpr int kX0 = 2 * 80 - 72 + 30;
constexpr int kY0 = 2 * 85 - 80 + 35;
// Back and forth across the table, three pixels a move.
constexpr int kStep = 3;
constexpr int kSpan = 120;

void Start() {
  static const bool started = [] {
    tarvine_input(TARVINE_INPUT_START, 10, 20, 30, 0);
    tarvine_view();
    tarvine_input(TARVINE_INPUT_RESIZE, 401, 408, 0, 0);
    tarvine_view();
    tarvine_input(TARVINE_INPUT_SHOW, 0, 0, 0, 0);
    tarvine_view();
    tarvine_input(TARVINE_INPUT_POINTER_DOWN, 0, 0, kX0, kY0);
    tarvine_view();
    return true;
  }();
  benchmark::DoNotOptimize(started);
}

// The x of move i on its way back and forth.
int XOfMove(long i) {
  const long period = 2 * kSpan / kStep;
  const long at = i % period;
  return kX0 + kStep * static_cast<int>(at <= period / 2 ? at : period - at);
}

void BM_WebCarriedMove(benchmark::State& state) {
  Start();
  long i = 0;
  for (auto _ : state) {
    tarvine_input(TARVINE_INPUT_POINTER_MOVE, 0, 0, XOfMove(++i), kY0);
    benchmark::DoNotOptimize(tarvine_view());
  }
}
BENCHMARK(BM_WebCarriedMove);

void BM_WebTableDrawing(benchmark::State& state) {
  Start();
  for (auto _ : state) {
    tarvine_input(TARVINE_INPUT_SHOW, 0, 0, 0, 0);
    benchmark::DoNotOptimize(tarvine_view());
  }
}
BENCHMARK(BM_WebTableDrawing);

}  // namespace
