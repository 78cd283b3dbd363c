// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/clock.h"

#include "core/layout/geometry.h"

namespace tarvine::inline core {

// Advances the clock once per tick and switches the pause button between its small place and the
// whole client area. A tick that autopauses counts no second, because it goes to PauseButtonClick
// instead. The state shared by all three functions is Paused, which decides whether a click pauses
// or resumes and what a resize adjusts.
void Timer1Timer(Game& game, PauseState& pause, bool formActive, bool autopause) {
  const bool autopauses = !formActive && autopause && pause.Paused == 0;
  if (!autopauses && game.ElapsedTime < ClockCeiling) {
    ++game.ElapsedTime;
    game.Window.Panel1Time = game.ElapsedTime;
    return;
  }
  if (!formActive) PauseButtonClick(game, pause);
}

void PauseButtonClick(Game& game, PauseState& pause) {
  WindowState& window = game.Window;
  if (pause.Paused == 1) {
    pause.PauseButtonWidth = 89;
    pause.PauseButtonHeight = 40;
    pause.PauseButtonLeft = static_cast<std::int16_t>(geometry::ButtonLeft(window.ClientWidth));
    pause.PauseButtonTop = 41;
    pause.Paused = 0;
    pause.PauseButtonCaption = PauseCaption;
    pause.Pause1Caption = PauseCaption;
    pause.Deal1Enabled = true;
    // PlaceCard shows Undo1 on the first accepted drop and Deal hides it, so resuming before that
    // drop leaves the clock stopped.
    if (window.Undo1Visible) window.Timer1Interval = window.Timer1Tag;
    return;
  }
  window.Timer1Interval = 0;
  pause.PauseButtonLeft = 0;
  pause.PauseButtonTop = 0;
  pause.PauseButtonCaption = ResumeCaption;
  pause.Pause1Caption = ResumeCaption;
  pause.PauseButtonWidth = window.ClientWidth;
  pause.PauseButtonHeight = window.ClientHeight;
  pause.Paused = 1;
  pause.Deal1Enabled = false;
}

void PauseButtonResize(const WindowState& window, PauseState& pause) {
  if (pause.Paused != 0) {
    // Pausing already put Left and Top at 0, so only the size has to follow.
    pause.PauseButtonHeight = window.ClientHeight;
    pause.PauseButtonWidth = window.ClientWidth;
  } else {
    pause.PauseButtonLeft = static_cast<std::int16_t>(geometry::ButtonLeft(window.ClientWidth));
  }
}

}  // namespace tarvine::inline core
