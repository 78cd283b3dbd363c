// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "core/rules/model.h"
#include "core/rules/no_window.h"
#include "core/solve/solver.h"
#include "deal_at.h"
#include "replay.h"
#include "support/dump.h"

namespace tarvine {
namespace {

TEST(Solve, AFoundSequenceReplayedThroughTheRulesWinsTheGame) {
  for (std::uint32_t state : {2442628581u, 731801301u, 1145038886u}) {
    SCOPED_TRACE(state);
    const SolveResult result = Solve(state, 20000);
    ASSERT_TRUE(result.won);
    ASSERT_FALSE(result.steps.empty());
    EXPECT_TRUE(ReplayWins(Dealt(state), result.steps));
  }
}

// Where a lower build pile holds a run and another lies empty, the run moved there and back.
std::vector<SolveStep> WithDetour(std::uint32_t state, const std::vector<SolveStep>& steps) {
  Game game;
  NoWindow quiet;
  game.Rng.SetState(state);
  Deal(game, quiet);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (std::int16_t from = 2; from <= 4; ++from) {
      for (std::int16_t to = 2; to <= 4; ++to) {
        // The run must lie in column 4 and the empty pile in column 1, both in rows 2 to 4.
        if (!game.Pile(1, to).Empty || game.Pile(4, from).Empty) continue;
        // The first i steps, the move there and back, then the rest. The detour leaves the table
        // as it was, so the remaining steps still fit, and the list grows by exactly two.
        std::vector<SolveStep> out(steps.begin(), steps.begin() + static_cast<long>(i));
        out.push_back({4, from, true, 1, to});
        out.push_back({1, to, true, 4, from});
        out.insert(out.end(), steps.begin() + static_cast<long>(i), steps.end());
        return out;
      }
    }
    const SolveStep& s = steps[i];
    // No detour fits before this step, so it is played to reach the next position to look at.
    PickCard(game, quiet, s.pickCol, s.pickRow, 100, 100);
    if (s.place) (void)PlaceCard(game, quiet, s.placeCol, s.placeRow);
  }
  // No place was found, so the list comes back unchanged; the caller's check for two extra steps
  // catches that.
  return steps;
}

TEST(Solve, ADetourOnAWinningPathIsTakenOut) {
  const std::uint32_t state = 2442628581u;
  const SolveResult result = Solve(state, 20000);
  ASSERT_TRUE(result.won);
  const std::vector<SolveStep> detour = WithDetour(state, result.steps);
  ASSERT_EQ(detour.size(), result.steps.size() + 2);
  ASSERT_TRUE(ReplayWins(Dealt(state), detour));

  const std::vector<SolveStep> shortened = ShortenPath(state, detour);
  EXPECT_LE(shortened.size(), result.steps.size());
  EXPECT_TRUE(ReplayWins(Dealt(state), shortened));
}

TEST(Solve, GivesUpAtThePositionLimit) {
  const SolveResult result = Solve(2294429385u, 500);
  EXPECT_FALSE(result.won);
  EXPECT_TRUE(result.steps.empty());
  // The count may go one past the limit of 500 before the search stops.
  EXPECT_LE(result.positions, 501);
}

// What the solver finds for a deal, as tests/core/solver_findings.txt records it.
std::string Findings(std::uint32_t state, long limit) {
  const SolveResult result = Solve(state, limit);
  return std::to_string(state) + (result.won ? " won" : " not won") + " after " +
         std::to_string(result.positions) + " positions\n" + StepLines(result.steps);
}

// The recorded findings, each deal's generator state with its lines; comment lines left out.
std::vector<std::pair<std::uint32_t, std::string>> RecordedFindings() {
  // The source directory is a string literal joined to the path at compile time. If the file can't
  // be opened the loop reads nothing and the list comes back empty.
  std::ifstream file(TARVINE_SOURCE_DIR "/tests/core/solver_findings.txt");
  std::vector<std::pair<std::uint32_t, std::string>> deals;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    // A line that starts with a digit opens a new deal. stoul stops at the first space, so only
    // the state is taken from it; step lines start with a word and never match.
    if (line[0] >= '0' && line[0] <= '9')
      deals.emplace_back(static_cast<std::uint32_t>(std::stoul(line)), std::string());
    // The opening line is stored too, since Findings begins with the same line. Text before the
    // first deal is dropped.
    if (!deals.empty()) deals.back().second += line + "\n";
  }
  return deals;
}

// Making the search cheaper must not change what it finds: the order it tries moves in, the
// positions it counts as seen and the shortened path all show in these lines.
TEST(Solve, FindsForASampleOfDealsWhatItFoundBefore) {
  const auto recorded = RecordedFindings();
  // Without this count an unread file would leave the loop below with nothing to compare, and the
  // test would pass.
  ASSERT_EQ(recorded.size(), 10u);
  for (const auto& [state, lines] : recorded) {
    EXPECT_EQ(Findings(state, 20000), lines);
  }
}

TEST(Solve, StepsReadAsPickAndPlaceLines) {
  // The second step places nothing, so its 0, 0 must not appear in the text.
  const std::vector<SolveStep> steps = {
      {5, 3, true, 1, 2}, {2, 4, false, 0, 0}, {3, 2, true, 3, 4}};
  EXPECT_EQ(StepLines(steps), "pick 5 3\nplace 1 2\npick 2 4\npick 3 2\nplace 3 4\n");
}

TEST(TablesAlong, OneTableAfterTheDealAndAfterEachStepButTheWinningOne) {
  const std::uint32_t state = 2442628581u;
  const SolveResult result = Solve(state, 20000);
  ASSERT_TRUE(result.won);
  const std::vector<Bitmap> tables = TablesAlong(state, result.steps);
  // One table for the deal and one for each step but the last: with n steps, 1 + (n - 1) = n.
  ASSERT_EQ(tables.size(), result.steps.size());
  EXPECT_EQ(tables[0].Width(), 401);
  EXPECT_EQ(tables[0].Height(), 408);
  for (std::size_t i = 1; i < tables.size(); ++i) {
    EXPECT_NE(tables[i], tables[i - 1]) << "step " << i << " left the table as it was";
  }
}

TEST(SeedAtTimeOfDay, HourAndMinuteInTheLowHalfSecondAndHundredthsInTheHigh) {
  // Each half holds two numbers as high * 256 + low. 10:20:30.57 gives 30 * 256 + 57 = 7737 above
  // 10 * 256 + 20 = 2580, or 0x1E390A14. Midnight is a valid seed of 0, distinct from nullopt,
  // which stands for a wrong length, separator, digit or range.
  const struct {
    const char* text;
    std::optional<std::uint32_t> seed;
  } cases[] = {
      {"10:20:30.57", (30u * 256 + 57) << 16 | (10u * 256 + 20)},
      {"00:00:00.00", 0u},
      {"23:59:59.99", (59u * 256 + 99) << 16 | (23u * 256 + 59)},
      {"10:20:30", std::nullopt},
      {"10:20:30.5", std::nullopt},
      {"10:20:30.570", std::nullopt},
      {"10-20-30.57", std::nullopt},
      {"1a:20:30.57", std::nullopt},
      {"24:00:00.00", std::nullopt},
      {"10:60:00.00", std::nullopt},
      {"10:20:60.00", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeedAtTimeOfDay(c.text), c.seed) << c.text;
  }
}

}  // namespace
}  // namespace tarvine
