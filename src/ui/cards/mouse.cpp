// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse play: presses, releases and moves on the table, the carried image and the Deal button,
// handed to the session with the component that reported them.

#include <QPushButton>

#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {
namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Middle;
  }
}

Modifiers KeysOf(Qt::KeyboardModifiers shift) {
  return {shift.testFlag(Qt::ShiftModifier), shift.testFlag(Qt::ControlModifier),
          shift.testFlag(Qt::AltModifier)};
}

}  // namespace

// The pile under the pointer is found from where the cursor is, whichever component reports,
// on the logical pixel drawn under it.
PointerEvent TForm1::Pointer(PointerSource source, Qt::MouseButton button,
                             Qt::KeyboardModifiers shift, int x, int y) const {
  const QPoint cursor = CoveringPixel(clientArea->mapFromGlobal(PointerGlobal()));
  return {source, ButtonOf(button), KeysOf(shift), x, y, cursor.x(), cursor.y()};
}

void TForm1::FormMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                           int x, int y) {
  const PointerSource source =
      sender == carriedImage ? PointerSource::TempPic : PointerSource::Window;
  const PointerEvent event = Pointer(source, button, shift, x, y);
  Route([&] { session.MouseDown(event); });
}

void TForm1::FormMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         int x, int y) {
  const PointerSource source =
      sender == carriedImage ? PointerSource::TempPic : PointerSource::Window;
  const PointerEvent event = Pointer(source, button, shift, x, y);
  Route([&] { session.MouseUp(event); });
}

// A move maps no pile, so the cursor is not asked for.
void TForm1::FormMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  const PointerSource source =
      sender == dealButton ? PointerSource::DealButton : PointerSource::Window;
  const PointerEvent event{source, MouseButton::Left, KeysOf(shift), x, y, x, y};
  Route([&] { session.MouseMove(event); });
}

void TForm1::TempPicMouseMove(QObject*, Qt::KeyboardModifiers shift, int x, int y) {
  const PointerEvent event{PointerSource::TempPic, MouseButton::Left, KeysOf(shift), x, y, x, y};
  Route([&] { session.MouseMove(event); });
}

bool TForm1::DealButtonMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                 int x, int y) {
  const PointerEvent event = Pointer(PointerSource::DealButton, button, shift, x, y);
  bool asked = false;
  Route([&] { asked = session.DealButtonMouseDown(event); });
  return asked;
}

}  // namespace tarvine::ui
