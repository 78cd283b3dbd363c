#include <gtest/gtest.h>

#include "core/random_player.h"

namespace tarvine {
namespace {

// Kept small enough to run in a few seconds under the sanitizers; a soak run plays many more.
constexpr int kGames = 200;
constexpr int kStepsPerGame = 600;

TEST(RandomPlay, EveryCardStaysAccountedForThroughPicksDropsAndUndo) {
  for (std::uint32_t seed : {1u, 0xBEEFu, 0x7FFFFFFFu}) {
    const PlayReport report = PlayRandomGames(seed, kGames, kStepsPerGame, true);
    ASSERT_EQ(report.fault, "") << "seed " << seed;
    EXPECT_EQ(report.steps, long{kGames} * kStepsPerGame);
    // The play got past refusals: runs moved between piles and came out of the stacks and reserve.
    EXPECT_GT(report.acceptedMoves, report.steps / 50) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tarvine
