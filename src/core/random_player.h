#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace tarvine {

// Plays by chance: picks and drops on random positions, valid or not, with Undo mixed in.
// Picks favour piles with cards and drops favour piles that accept, so that games get somewhere.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}

  // One call into the rules: an Undo, a pick-up, or a drop of the cards carried.
  void Step(Game& game, WindowEffects& window);

 private:
  std::int16_t Between(int low, int high) {
    return static_cast<std::int16_t>(low + rng_.Next(high - low + 1));
  }
  void RandomPosition(const Game& game, std::int16_t& col, std::int16_t& row);
  bool AcceptingTarget(const Game& game, std::int16_t& col, std::int16_t& row);
  bool TakeablePile(const Game& game, std::int16_t& col, std::int16_t& row);

  Random rng_;
};

struct PlayReport {
  long steps = 0;
  long acceptedMoves = 0;
  long completedSuits = 0;
  long wins = 0;
  std::string fault;  // empty, or the first broken invariant with the table it was found on
};

// Plays `games` deals, each from its own generator state drawn from `seed`, for `stepsPerGame`
// steps each (a won game deals the next within the same steps), checking the invariants after
// every step when `check` is set. Stops at the first fault.
PlayReport PlayRandomGames(std::uint32_t seed, int games, int stepsPerGame, bool check);

}  // namespace tarvine
