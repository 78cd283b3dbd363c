// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solve/hint.h"

#include "core/rules/no_window.h"
#include "core/rules/table_words.h"

namespace tarvine::inline core {
namespace {

// Moves tried between two looks at the clock or at the cancel flag: well under a millisecond.
constexpr long kMovesBetweenLooks = 256;

}  // namespace

Game HintPosition(const Game& game) {
  Game position = game;
  NoWindow quiet;
  // A drop on no pile puts the carried cards back.
  if (position.Window.TempPicVisible) (void)PlaceCard(position, quiet, 0, 0);
  position.CheatMode = false;
  return position;
}

HintSearch::HintSearch(const Game& game, const HintBounds& bounds)
    : start_(HintPosition(game)),
      search_(start_, bounds.Positions),
      deadline_(std::chrono::steady_clock::now() + bounds.Time) {}

bool HintSearch::Advance(long moves) {
  if (search_.Advance(moves) != Search::State::Searching) return true;
  return std::chrono::steady_clock::now() >= deadline_;
}

HintAnswer HintSearch::Answer() const {
  if (search_.Current() != Search::State::Won) return {HintOutcome::NoneFound, {}};
  return {HintOutcome::Step, search_.Path().front()};
}

bool HintJob::Work(long moves) { return Cancelled() || search_.Advance(moves); }

void HintJob::Run() {
  while (!Work(kMovesBetweenLooks)) {
  }
}

HintAnswer HintJob::Answer() const {
  if (Cancelled()) return {HintOutcome::Cancelled, {}};
  return search_.Answer();
}

std::string HintWords(const Game& game, const HintAnswer& answer) {
  switch (answer.Outcome) {
    case HintOutcome::Cancelled:
      return {};
    case HintOutcome::NoneFound:
      return std::string(kNoWinningLine);
    case HintOutcome::Step:
      break;
  }
  const SolveStep& step = answer.Step;
  Game picked = HintPosition(game);
  NoWindow quiet;
  const std::string from = PlaceTitle(picked, step.pickCol, step.pickRow);
  PickCard(picked, quiet, step.pickCol, step.pickRow, 0, 0);
  if (!step.place) return "Turn up the top card of " + from;
  return "Move the " + RunName(picked, picked.MoveBottom, picked.MoveTop) + " from " + from +
         " to " + PlaceTitle(picked, step.placeCol, step.placeRow);
}

}  // namespace tarvine::inline core
