// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A solver for Tarvine deals: knowing the stacks' hidden order, it searches the picks and
// drops the rules allow for a sequence that completes all four suits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/model.h"

namespace tarvine::inline core {

// One step a player takes with the mouse: a pick on a pile and the drop that follows it, or a
// pick alone when it only turns a face-down stack card up. Positions are pile addresses at the
// time of the step (for the reserve, the position in the list as it then stands).
struct SolveStep {
  std::int16_t pickCol = 0, pickRow = 0;
  bool place = false;
  std::int16_t placeCol = 0, placeRow = 0;
  bool operator==(const SolveStep&) const = default;
};

// A depth-first search from one position with nothing carried, taken on a little at a time, so
// that its caller can stop it between the pieces or spread it over a page's idle moments. It
// looks at no more than `positionLimit` distinct positions.
class Search {
 public:
  enum class State { Searching, Won, GaveUp };

  Search(const Game& start, long positionLimit);
  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // Tries up to `moves` more moves; what the search stands at after them.
  State Advance(long moves);
  State Current() const { return state_; }
  // Once won, the steps from the start to the win.
  const std::vector<SolveStep>& Path() const { return path_; }
  // The distinct positions looked at so far.
  long Positions() const;

 private:
  struct Frames;
  bool Enter(const Game& game);

  long limit_;
  State state_ = State::Searching;
  std::vector<SolveStep> path_;
  std::unique_ptr<Frames> frames_;
};

struct SolveResult {
  bool won = false;
  std::vector<SolveStep> steps;
  long positions = 0;  // distinct positions looked at
};

// Deals the game that generator state `state` gives and searches it, looking at no more than
// `positionLimit` distinct positions. The steps found are shortened (ShortenPath).
SolveResult Solve(std::uint32_t state, long positionLimit);

// A winning path for the deal from generator state `state` made shorter where a position on it
// leads in fewer steps to a later one, or to the win.
std::vector<SolveStep> ShortenPath(std::uint32_t state, std::vector<SolveStep> steps);

// The steps as lines "pick COL ROW" and "place COL ROW".
std::string StepLines(const std::vector<SolveStep>& steps);

// The position after one step; `won` tells whether the step won the game, after which the
// position means nothing.
Game Apply(Game game, const SolveStep& step, bool& won);

}  // namespace tarvine::inline core
