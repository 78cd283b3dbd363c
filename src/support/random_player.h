// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/rules/cheat.h"
#include "core/rules/model.h"

namespace tarvine {

// Plays by chance: picks and drops on random positions, valid or not, with Undo mixed in.
// Picks favour piles with cards and drops favour piles that accept, so that games get somewhere.
// A cheating player now and then enters cheat mode and, once in it, right-clicks anywhere and
// chooses among what the menu it gets offers, carrying cards or not.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed, bool cheats = false) : rng_(seed), cheats_(cheats) {}

  // One call into the rules: an Undo, a pick-up, a drop of the cards carried, or with cheats the
  // entry into cheat mode or one edit through its menus. True when the step won the game, which
  // it ended and dealt anew.
  bool Step(Game& game, WindowEffects& window);

 private:
  std::int16_t Between(int low, int high) {
    return static_cast<std::int16_t>(low + rng_.Next(high - low + 1));
  }
  void RandomPosition(const Game& game, std::int16_t& col, std::int16_t& row);
  bool AcceptingTarget(const Game& game, std::int16_t& col, std::int16_t& row);
  bool TakeablePile(const Game& game, std::int16_t& col, std::int16_t& row);
  bool CheatEdit(Game& game, WindowEffects& window);

  Random rng_;
  bool cheats_;
  CheatState cheat_;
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
// every step when `check` is set, with cheat edits when `cheats` is set. Stops at the first
// fault.
PlayReport PlayRandomGames(std::uint32_t seed, int games, int stepsPerGame, bool check,
                           bool cheats = false);

}  // namespace tarvine
