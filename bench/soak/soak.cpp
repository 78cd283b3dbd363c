// SPDX-License-Identifier: GPL-3.0-or-later
// Random play of many seeded games through the rules, with Undo and cheat edits, checking the
// invariants after every step. Prints the games, steps and seconds; the first fault found, with
// the table it was found on, makes it fail.
//
//   tarvine-soak [GAMES] [SEED]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/random_player.h"

namespace {

constexpr int kStepsPerGame = 600;
// Games go out in chunks, each from its own seed, so the games played are the same whatever
// the number of threads.
constexpr int kChunk = 500;

}  // namespace

int main(int argc, char** argv) {
  const long games = argc > 1 ? std::atol(argv[1]) : 100000;
  const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::atol(argv[2])) : 1;
  if (games <= 0) {
    std::fprintf(stderr, "usage: tarvine-soak [GAMES] [SEED]\n");
    return 2;
  }
  const long chunks = (games + kChunk - 1) / kChunk;
  std::atomic<long> next{0};
  std::atomic<long> steps{0};
  std::atomic<long> moves{0};
  std::atomic<long> wins{0};
  std::mutex faultLock;
  std::string fault;

  const auto start = std::chrono::steady_clock::now();
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (long chunk; (chunk = next++) < chunks;) {
        const int count = static_cast<int>(std::min<long>(kChunk, games - chunk * kChunk));
        const tarvine::PlayReport report = tarvine::PlayRandomGames(
            seed + static_cast<std::uint32_t>(chunk), count, kStepsPerGame, true, true);
        steps += report.steps;
        moves += report.acceptedMoves;
        wins += report.wins;
        if (!report.fault.empty()) {
          const std::lock_guard<std::mutex> hold(faultLock);
          if (fault.empty())
            fault = "chunk seed " + std::to_string(seed + chunk) + ": " + report.fault;
          next = chunks;
        }
      }
    });
  }
  for (std::thread& w : workers) w.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf(
      "games %ld  steps %ld  accepted moves %ld  wins %ld  seconds %.1f  steps/s %.0f  threads "
      "%u\n",
      games, steps.load(), moves.load(), wins.load(), seconds,
      static_cast<double>(steps.load()) / seconds, threads);
  if (!fault.empty()) {
    std::printf("FAULT %s\n", fault.c_str());
    return 1;
  }
  return 0;
}
