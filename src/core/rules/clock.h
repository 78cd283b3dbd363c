// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game clock's tick, the pause that covers the table with one big button, and autopause.
// The clock itself is Timer1 in WindowState (Interval 0 stands still, Tag is the restart
// interval); the pause button and the menu items it touches are kept here.

#include <cstdint>
#include <string>

#include "core/rules/model.h"

namespace tarvine::inline core {

// The clock counts the seconds up to this and no further.
inline constexpr std::int32_t ClockCeiling = 9999;

inline constexpr const char* PauseCaption = "Pause";
inline constexpr const char* ResumeCaption = "Resume";

struct PauseState {
  // PauseButton; its Tag is Paused: 1 while the game is paused, 0 otherwise.
  std::int16_t PauseButtonLeft = geometry::LaidOutButtonLeft;
  std::int16_t PauseButtonTop = 40;
  std::int16_t PauseButtonWidth = 89;
  std::int16_t PauseButtonHeight = 41;
  std::string PauseButtonCaption = PauseCaption;
  std::int32_t Paused = 0;

  std::string Pause1Caption = PauseCaption;
  bool Deal1Enabled = true;
};

// One tick of Timer1. `formActive` is whether the main window is the active window.
void Timer1Timer(Game& game, PauseState& pause, bool formActive, bool autopause);

// Pauses a game that is not paused, resumes a paused one.
void PauseButtonClick(Game& game, PauseState& pause);

// What a resize does to the pause button, from the client size in the game's WindowState:
// while paused it keeps covering the client area, otherwise its left edge follows the width.
void PauseButtonResize(const WindowState& window, PauseState& pause);

}  // namespace tarvine::inline core
