// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/layout/geometry.h"
#include "core/pixels/canvas.h"

namespace tarvine {
namespace {

// Copying the whole table backdrop once: the yardstick the drawing benchmarks are read against.
void BM_CopyWholeBase(benchmark::State& state) {
  Bitmap base(geometry::InitialClientWidth, geometry::InitialClientHeight, clGreen);
  Bitmap copy(geometry::InitialClientWidth, geometry::InitialClientHeight, clWhite);
  Canvas canvas(copy);
  for (auto _ : state) {
    canvas.Draw(0, 0, base);
    benchmark::DoNotOptimize(copy.Data());
  }
}
BENCHMARK(BM_CopyWholeBase);

}  // namespace
}  // namespace tarvine
