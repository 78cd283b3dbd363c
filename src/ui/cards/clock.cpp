// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock's tick and the Pause button.

#include "ui/cards/form1.h"

namespace tarvine::ui {

void TForm1::Timer1Timer() {
  Route([this] { session.Tick(); });
}

void TForm1::PauseButtonClick() { Choose(Command::Pause); }

}  // namespace tarvine::ui
