// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/layout/geometry.h"
#include "core/rules/deal_number.h"
#include "core/rules/no_window.h"
#include "core/session/session.h"
#include "core/solve/hint.h"

namespace tarvine {
namespace {

// The deals of tarvine-solve --sample 30 1, which the page's figure takes too.
constexpr int kSampleDeals = 30;
constexpr std::uint32_t kSampleSeed = 1;

// The time to a hint from the first position of each deal of the sample, with the game's own
// bounds: its median and its 90th percentile, in milliseconds, as counters; the run's time is
// the whole sample's.
void BM_HintFromTheDeal(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    Random draws(kSampleSeed);
    for (int d = 0; d < kSampleDeals; ++d) {
      Game game;
      NoWindow quiet;
      game.Rng.SetState(DrawDealNumber(draws));
      Deal(game, quiet);
      const auto start = std::chrono::steady_clock::now();
      HintJob job(game, HintBounds{});
      job.Run();
      benchmark::DoNotOptimize(job.Answer());
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(times.begin(), times.end());
  const auto at = [&times](double share) {
    return times[std::min(times.size() - 1,
                          static_cast<std::size_t>(share * static_cast<double>(times.size())))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
}
BENCHMARK(BM_HintFromTheDeal)->Iterations(1)->Unit(benchmark::kMillisecond);

// A search for hints kept running on a thread of its own, as the window's is, for as long as it
// lives: one search after another, each within the game's bound of positions, over a deal the
// search does not win within it.
class BusySearch {
 public:
  BusySearch() : thread_([this] { Run(); }) {}
  ~BusySearch() {
    stop_ = true;
    thread_.join();
  }
  BusySearch(const BusySearch&) = delete;
  BusySearch& operator=(const BusySearch&) = delete;

 private:
  void Run() {
    Game game;
    NoWindow quiet;
    game.Rng.SetState(275067758u);
    Deal(game, quiet);
    while (!stop_) {
      HintJob job(game, {HintBounds{}.Positions, std::chrono::hours(1)});
      while (!stop_ && !job.Work(256)) {
      }
    }
  }

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// One carried mouse move through the session and its view, as the window takes it: with no
// search (argument 0), and while a hint's search runs on another thread (argument 1).
void BM_CarriedMove(benchmark::State& state) {
  MemoryStorage storage;
  BitmapFileDecoder decoder;
  Session session(storage, decoder);
  session.Start(10, 20, 30, 0);
  session.Resize(geometry::InitialClientWidth, geometry::InitialClientHeight);
  session.Show();
  const int x0 = 2 * 80 - 72 + 30;
  const int y0 = 2 * 85 - 80 + 35;
  session.MouseDown({PointerSource::Window, MouseButton::Left, {}, x0, y0, x0, y0});
  session.View();
  std::optional<BusySearch> search;
  if (state.range(0) != 0) search.emplace();
  int i = 0;
  for (auto _ : state) {
    const int x = x0 + 3 * (++i % 40);
    session.MouseMove({PointerSource::Window, MouseButton::Left, {}, x, y0, x, y0});
    benchmark::DoNotOptimize(session.View().TempPic);
  }
}
BENCHMARK(BM_CarriedMove)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tarvine
