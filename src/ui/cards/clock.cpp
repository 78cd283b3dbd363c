// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock, the pause cover and autopause.

#include <QAction>

#include "ui/cards/form1.h"

namespace tarvine::ui {

void TForm1::Timer1Timer() {
  core::Timer1Timer(game, pause, MainWindowActive(), Autopause1->isChecked());
  MirrorState();
}

void TForm1::PauseButtonClick() {
  core::PauseButtonClick(game, pause);
  MirrorState();
}

void TForm1::ResizePauseButton() { PauseButtonResize(game.Window, pause); }

}  // namespace tarvine::ui
