// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play: the cursor moves over the places, and a key clicks where it stands, as the
// click interface's click does there.

#include "core/drawing/cursor_frame.h"
#include "core/session/session.h"

namespace tarvine::inline core {
namespace {

CursorMove MoveOf(PlayKey key) {
  switch (key) {
    case PlayKey::Left:
      return CursorMove::Left;
    case PlayKey::Right:
      return CursorMove::Right;
    case PlayKey::Up:
      return CursorMove::Up;
    case PlayKey::Down:
      return CursorMove::Down;
    case PlayKey::Home:
      return CursorMove::Home;
    default:
      return CursorMove::End;
  }
}

}  // namespace

bool Session::TableTakesInput() const {
  // Under the pause's cover, as under a box, the table takes no input.
  return started_ && !closed_ && !Asking() && pause.Paused == 0;
}

void Session::KeyDown(PlayKey key, bool repeated) {
  if (!TableTakesInput()) return;
  if (repeated && (key == PlayKey::Act || key == PlayKey::Escape || key == PlayKey::Hint)) return;
  Interrupt();
  if (key == PlayKey::Hint) {
    AskHint();
    return;
  }
  if (key == PlayKey::Escape) {
    // A drop on no pile.
    if (game.Window.TempPicVisible) DropAt(0, 0);
    return;
  }
  if (!CursorShown) {
    CursorShown = true;
  } else if (key == PlayKey::Act) {
    ActAtCursor();
  } else {
    const Place to = MoveCursor(CursorPlace, MoveOf(key), game.ReserveCount);
    if (to == CursorPlace) return;
    CursorPlace = to;
    announcement_.clear();
  }
  CarryToCursor();
}

void Session::ActAt(Place place) {
  if (!TableTakesInput() || !IsCursorPlace(place, game.ReserveCount)) return;
  Interrupt();
  CursorShown = true;
  CursorPlace = place;
  ActAtCursor();
  CarryToCursor();
}

void Session::ActAtCursor() {
  const ClientPoint at = PlacePoint(game.Window.ClientWidth, CursorPlace);
  ClickAt(at.X, at.Y);
}

void Session::CarryToCursor() {
  WindowState& w = game.Window;
  if (!w.TempPicVisible || !CursorShown) return;
  const ClientPoint corner = CarriedImageCorner(game, w.ClientWidth, CursorPlace);
  w.TempPicLeft = static_cast<std::int16_t>(corner.X);
  w.TempPicTop = static_cast<std::int16_t>(corner.Y);
  KeepTempPicOnTable(w);
}

}  // namespace tarvine::inline core
