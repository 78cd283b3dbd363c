// Cheat mode's side of the main window.

#include "ui/cards/form1.h"

namespace tarvine::ui {

// FIXME: cheat mode is not wired yet; its lists and the right-press branch go here.
void TForm1::HideCheatLists() {}

void TForm1::CheatMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

}  // namespace tarvine::ui
