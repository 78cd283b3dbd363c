// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/random_player.h"

namespace tarvine {
namespace {

// Kept small enough to run in a few seconds under the sanitizers; TARVINE_RANDOM_GAMES asks
// for more.
int Games() {
  const char* games = std::getenv("TARVINE_RANDOM_GAMES");
  return games != nullptr && std::atoi(games) > 0 ? std::atoi(games) : 60;
}
constexpr int kStepsPerGame = 600;

TEST(RandomPlay, EveryCardStaysAccountedForThroughPicksDropsAndUndo) {
  const int games = Games();
  for (std::uint32_t seed : {1u, 0xBEEFu, 0x7FFFFFFFu}) {
    const PlayReport report = PlayRandomGames(seed, games, kStepsPerGame, true);
    ASSERT_EQ(report.fault, "") << "seed " << seed;
    EXPECT_EQ(report.steps, long{games} * kStepsPerGame);
    // The play got past refusals: runs moved between piles and came out of the stacks and reserve.
    EXPECT_GT(report.acceptedMoves, report.steps / 50) << "seed " << seed;
  }
}

// Cheat edits break the card count on purpose; what still holds is checked instead.
TEST(RandomPlay, CheatEditsKeepEveryReferenceAndTheReserveInOrder) {
  const int games = Games();
  for (std::uint32_t seed : {2u, 0xC0FFEEu}) {
    const PlayReport report = PlayRandomGames(seed, games, kStepsPerGame, true, true);
    ASSERT_EQ(report.fault, "") << "seed " << seed;
    // Random play hardly ever wins by the rules; the wins are the cheat command's, so the
    // player got into cheat mode and through its menus.
    EXPECT_GT(report.wins, games / 2) << "seed " << seed;
    EXPECT_EQ(PlayRandomGames(seed, games, kStepsPerGame, true, false).wins, 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tarvine
