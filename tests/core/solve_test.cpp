#include <gtest/gtest.h>

#include <algorithm>

#include "core/dump.h"
#include "core/model.h"
#include "recording_window.h"
#include "solver.h"

namespace tarvine {
namespace {

TEST(Solve, AFoundSequenceReplayedThroughTheRulesWinsTheGame) {
  for (std::uint32_t state : {2442628581u, 731801301u, 1145038886u}) {
    SCOPED_TRACE(state);
    const SolveResult result = Solve(state, 20000);
    ASSERT_TRUE(result.won);
    ASSERT_FALSE(result.steps.empty());

    Game game;
    RecordingWindow window(&game);
    game.Rng.SetState(state);
    Deal(game, window);
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
      const SolveStep& s = result.steps[i];
      SCOPED_TRACE(testing::Message() << "step " << i << "\n" << Dump(game));
      window.calls.clear();
      PickCard(game, window, s.pickCol, s.pickRow, 100, 100);
      ASSERT_EQ(game.Window.TempPicVisible, s.place);
      if (!s.place) continue;
      PlaceCard(game, window, s.placeCol, s.placeRow);
      ASSERT_EQ(game.MoveCount, 0) << "the drop was refused";
      const bool won =
          std::find(window.calls.begin(), window.calls.end(),
                    "EndGame won [" + game.Window.Panel1Caption + "]") != window.calls.end();
      ASSERT_EQ(won, i + 1 == result.steps.size());
    }
  }
}

TEST(Solve, GivesUpAtThePositionLimit) {
  const SolveResult result = Solve(2294429385u, 500);
  EXPECT_FALSE(result.won);
  EXPECT_TRUE(result.steps.empty());
  EXPECT_LE(result.positions, 501);
}

TEST(Solve, StepsReadAsPickAndPlaceLines) {
  const std::vector<SolveStep> steps = {
      {5, 3, true, 1, 2}, {2, 4, false, 0, 0}, {3, 2, true, 3, 4}};
  EXPECT_EQ(StepLines(steps), "pick 5 3\nplace 1 2\npick 2 4\npick 3 2\nplace 3 4\n");
}

}  // namespace
}  // namespace tarvine
