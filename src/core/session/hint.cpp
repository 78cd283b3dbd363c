// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the solver's search for the first step of a winning line, which the front end runs
// away from the input, and its answer shown on the table and told. A hint is not a move: it
// changes nothing of the game, its undo or its clock.

#include <memory>
#include <utility>

#include "core/session/session.h"

namespace tarvine::inline core {

void Session::AskHint() {
  hintJob_ = std::make_shared<HintJob>(game, hintBounds);
  ++hintSerial_;
}

void Session::Interrupt() {
  if (hintJob_) hintJob_->Cancel();
  hintJob_.reset();
  hintTarget_.reset();
}

void Session::HintFinished(const HintJob& job) {
  if (&job != hintJob_.get() || job.Cancelled()) return;
  // Kept until the words are made: the job may be the last hold on itself.
  const std::shared_ptr<HintJob> done = std::move(hintJob_);
  const HintAnswer answer = done->Answer();
  if (answer.Outcome == HintOutcome::Step) {
    const SolveStep& step = answer.Step;
    if (step.place) hintTarget_ = Place{step.placeCol, step.placeRow};
    // Carried cards are where the player holds them: moving the cursor would carry them off.
    if (!game.Window.TempPicVisible) {
      CursorPlace = {step.pickCol, step.pickRow};
      CursorShown = true;
    }
  }
  Announce(HintWords(game, answer));
}

}  // namespace tarvine::inline core
