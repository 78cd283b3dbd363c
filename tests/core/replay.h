// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A solver's steps played through the rules, and the deal a generator state gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/rules/model.h"
#include "core/rules/no_window.h"
#include "core/solve/solver.h"
#include "support/dump.h"

namespace tarvine {

inline Game Dealt(std::uint32_t state) {
  Game game;
  NoWindow quiet;
  game.Rng.SetState(state);
  Deal(game, quiet);
  return game;
}

// The steps played through the rules from `game`: every drop accepted, the last one winning.
inline testing::AssertionResult ReplayWins(Game game, const std::vector<SolveStep>& steps) {
  NoWindow quiet;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const SolveStep& s = steps[i];
    PickCard(game, quiet, s.pickCol, s.pickRow, 100, 100);
    if (game.Window.TempPicVisible != s.place)
      return testing::AssertionFailure() << "step " << i << " carried the wrong way\n"
                                         << Dump(game);
    if (!s.place) continue;
    const bool won = PlaceCard(game, quiet, s.placeCol, s.placeRow);
    if (game.MoveCount != 0)
      return testing::AssertionFailure() << "step " << i << " was refused\n" << Dump(game);
    if (won != (i + 1 == steps.size()))
      return testing::AssertionFailure() << "step " << i << (won ? " won early" : " did not win");
  }
  return testing::AssertionSuccess();
}

}  // namespace tarvine
