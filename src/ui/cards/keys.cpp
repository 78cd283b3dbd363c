// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play: the keys that move the cursor over the table and click at its place, handed to
// the session. The menus' access keys and shortcuts never come here: the menu bar and the
// actions take them first.

#include <QKeyEvent>
#include <optional>

#include "ui/cards/form1.h"

namespace tarvine::ui {
namespace {

std::optional<PlayKey> PlayKeyOf(const QKeyEvent& event) {
  // The keypad's keys are the same keys; any other modifier makes the key another's.
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return PlayKey::Left;
    case Qt::Key_Right:
      return PlayKey::Right;
    case Qt::Key_Up:
      return PlayKey::Up;
    case Qt::Key_Down:
      return PlayKey::Down;
    case Qt::Key_Home:
      return PlayKey::Home;
    case Qt::Key_End:
      return PlayKey::End;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return PlayKey::Act;
    case Qt::Key_Escape:
      return PlayKey::Escape;
    case Qt::Key_H:
      return PlayKey::Hint;
    default:
      return std::nullopt;
  }
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* event) {
  const std::optional<PlayKey> key = PlayKeyOf(*event);
  if (!key) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  Route([&] { session.KeyDown(*key, event->isAutoRepeat()); });
}

}  // namespace tarvine::ui
