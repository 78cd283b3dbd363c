// SPDX-License-Identifier: GPL-3.0-or-later
// Touch play: what a finger's touch, moves and lift mean. A finger is not a mouse: it has one
// button, hides what lies under it, and strays a little in a tap.

#include <algorithm>
#include <cstdlib>

#include "core/layout/geometry.h"
#include "core/rules/cheat.h"
#include "core/rules/movers.h"
#include "core/session/session.h"

namespace tarvine::inline core {
namespace {

// How far above the finger the carried cards ride: a card's height, so that they show whole.
constexpr int kLift = kFaceHeight;

// A finger that strays this far, in table pixels along either axis, drags. A finger on a card's
// middle brings the cards lifted above it over the middle of the pile above by straying
// RowPitch - kLift pixels (5); a pixel less allows for the page's rounding of the finger to table
// pixels, so that the drag to the pile above is still a drag and not a tap.
constexpr int kDragDistance = geometry::RowPitch - kLift - 1;
static_assert(kDragDistance > 0);

bool Within(const Rect& area, int x, int y) {
  return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

std::int16_t Px(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

void Session::ClickAt(int x, int y) {
  HideCheatLists(cheat);
  std::int16_t column = 0;
  std::int16_t row = 0;
  Locate(x, y, column, row);
  if (game.Window.TempPicVisible) {
    DropAt(column, row);
  } else {
    PickAt(column, row, x, y);
  }
}

// The Pause button lies over the Deal button where they meet, and covers the table while the
// game is paused; the Deal button takes no input while it is disabled.
Session::Touched Session::TouchedAt(int x, int y) const {
  const Rect pauseButton{pause.PauseButtonLeft, pause.PauseButtonTop,
                         pause.PauseButtonLeft + pause.PauseButtonWidth,
                         pause.PauseButtonTop + pause.PauseButtonHeight};
  if (Within(pauseButton, x, y)) return Touched::PauseButton;
  if (game.Window.DealButtonEnabled && Within(geometry::DealButtonArea(dealButtonLeft_), x, y)) {
    return Touched::DealButton;
  }
  return Touched::Table;
}

void Session::TouchDown(int x, int y) {
  touch_.reset();
  if (!started_ || closed_ || Asking()) return;
  Interrupt();
  touch_ = Touch{x, y, TouchedAt(x, y), false};
  if (touch_->On != Touched::Table) return;
  // What a mouse press on the table does first.
  CursorShown = false;
  HideCheatLists(cheat);
}

void Session::TouchMove(int x, int y) {
  if (touch_ && touch_->On == Touched::Table && !Asking()) Follow(x, y);
}

void Session::Follow(int x, int y) {
  Touch& touch = *touch_;
  if (!touch.Dragging) {
    if (std::max(std::abs(x - touch.X), std::abs(y - touch.Y)) < kDragDistance) return;
    touch.Dragging = true;
    if (!game.Window.TempPicVisible) {
      std::int16_t column = 0;
      std::int16_t row = 0;
      Locate(touch.X, touch.Y, column, row);
      PickAt(column, row, touch.X, touch.Y);
    }
  }
  CarryAboveFinger(x, y);
}

void Session::TouchUp(int x, int y) {
  if (!touch_) return;
  if (!started_ || closed_ || Asking()) {
    touch_.reset();
    return;
  }
  const Touched on = touch_->On;
  if (on != Touched::Table) {
    touch_.reset();
    // A button's click is a press and a release on it.
    if (TouchedAt(x, y) == on) Choose(on == Touched::DealButton ? Command::Deal : Command::Pause);
    return;
  }
  // The lift is the finger's last move.
  Follow(x, y);
  const bool dragged = touch_->Dragging;
  touch_.reset();
  if (!dragged) {
    ClickAt(x, y);
    return;
  }
  if (!game.Window.TempPicVisible) return;
  const CarriedPoint drawn = PointOfTempPic(game.Window);
  std::int16_t column = 0;
  std::int16_t row = 0;
  Locate(drawn.X, drawn.Y, column, row);
  DropAt(column, row);
}

void Session::CarryAboveFinger(int x, int y) { FormMouseMove(game.Window, Px(x), Px(y - kLift)); }

}  // namespace tarvine::inline core
