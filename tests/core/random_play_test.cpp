#include <gtest/gtest.h>

#include <cstdlib>

#include "core/random_player.h"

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

}  // namespace
}  // namespace tarvine
