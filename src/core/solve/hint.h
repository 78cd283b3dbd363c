// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hint: the first step of a winning line from the position in play, which the solver looks
// for within a bound of positions and of time. Not finding one within the bound proves nothing,
// and the words say no more than that.

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

#include "core/rules/model.h"
#include "core/solve/solver.h"

namespace tarvine::inline core {

struct HintBounds {
  long Positions = 200000;
  // Under a second, so that an answer comes within one, in the page too, where the search is
  // slower and shares the page's thread.
  std::chrono::milliseconds Time{800};
};

enum class HintOutcome { Step, NoneFound, Cancelled };

struct HintAnswer {
  HintOutcome Outcome = HintOutcome::NoneFound;
  SolveStep Step;  // for HintOutcome::Step
};

// The position a hint is searched from: the game with whatever is carried put back where it
// came from. Cheat mode, which keeps the fourth suit from winning, is left out of the search.
Game HintPosition(const Game& game);

// The search for a hint from a copy of the game, taken on a little at a time; its time bound
// runs from its making.
class HintSearch {
 public:
  HintSearch(const Game& game, const HintBounds& bounds);

  // Tries up to `moves` more moves; true once there is an answer.
  bool Advance(long moves);
  // The first step of the line found, or that none was found within the bounds.
  HintAnswer Answer() const;

 private:
  Game start_;
  Search search_;
  std::chrono::steady_clock::time_point deadline_;
};

// A hint's search handed to whoever runs it away from the input, on a thread of its own or in
// idle moments; the session cancels it from its own thread when an input comes first.
class HintJob {
 public:
  HintJob(const Game& game, const HintBounds& bounds) : search_(game, bounds) {}

  // Searches on for up to `moves` moves; true once there is an answer or the job is cancelled.
  bool Work(long moves);
  // Runs the search to its answer, or until the job is cancelled.
  void Run();
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
  // Read once Work has said so, by the thread that ran it or after it.
  HintAnswer Answer() const;

 private:
  HintSearch search_;
  std::atomic<bool> cancelled_{false};
};

// The answer in words, for the game it was found for: "Move the Six of Spades from Stack, column
// 2 row 3 to Build pile, column 1 row 2", or kNoWinningLine; nothing for a cancelled search.
std::string HintWords(const Game& game, const HintAnswer& answer);
inline constexpr std::string_view kNoWinningLine = "No winning line found from here; Undo may help";

}  // namespace tarvine::inline core
