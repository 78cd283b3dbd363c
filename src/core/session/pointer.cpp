// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse play: presses and releases pick up and drop through the rules, moves carry the image,
// and the right and middle buttons and the Deal button lead into cheat mode.

#include "core/layout/pointer.h"

#include "core/rules/movers.h"
#include "core/session/session.h"
#include "core/session/texts.h"

namespace tarvine::inline core {
namespace {

// Turns mouse events into picks, drops, image moves and cheat-mode requests. A point is first
// located as a column and row, which PickAt or DropAt then acts on. With DragCards on, the press
// picks up and the release drops; with it off, one release picks up and a later one drops. Whether
// a run is being carried is read from TempPicVisible, and an open box blocks every handler that
// acts on an event.
std::int16_t Px(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

void Session::Locate(int x, int y, std::int16_t& column, std::int16_t& row) const {
  GetPileCoordinates(x, y, game.Window.ClientWidth, game.ReserveCount, game.Window.TempPicVisible,
                     column, row);
}

void Session::MouseDown(const PointerEvent& event) {
  if (Asking()) return;
  Interrupt();
  // The carried image takes a press and does nothing with it.
  if (event.Source == PointerSource::TempPic) return;
  CursorShown = false;
  HideCheatLists(cheat);
  if (event.Button != MouseButton::Left) {
    CheatMouseDown(event);
    return;
  }
  // In the drag interface the left button holds what it carries from its press on, so cards
  // already carried at a left press are held by none.
  if (!DragCards || game.Window.TempPicVisible) return;
  std::int16_t column = 0;
  std::int16_t row = 0;
  Locate(event.CursorX, event.CursorY, column, row);
  PickAt(column, row, event.X, event.Y);
}

void Session::MouseUp(const PointerEvent& event) {
  if (Asking() || event.Button != MouseButton::Left) return;
  Interrupt();
  std::int16_t column = 0;
  std::int16_t row = 0;
  Locate(event.CursorX, event.CursorY, column, row);
  if (game.Window.TempPicVisible) {
    DropAt(column, row);
  } else if (!DragCards) {
    PickAt(column, row, event.X, event.Y);
  }
}

void Session::MouseMove(const PointerEvent& event) {
  if (Asking()) return;
  if (event.Source == PointerSource::TempPic) {
    TempPicMouseMove(game.Window, Px(event.X), Px(event.Y));
    return;
  }
  SenderOrigin origin;
  if (event.Source == PointerSource::DealButton) {
    // Moves over the Deal button are passed on with the button's top left corner as their origin;
    // other sources keep the default origin.
    const Rect button = geometry::DealButtonArea(dealButtonLeft_);
    origin = {Px(button.left), Px(button.top)};
  }
  FormMouseMove(game.Window, Px(event.X), Px(event.Y), origin);
}

bool Session::DealButtonMouseDown(const PointerEvent& event) {
  if (Asking()) return false;
  Interrupt();
  if (!CheatGestureAsks(Autopause, event.Keys.Shift, event.Keys.Alt)) return false;
  Ask(MakeBox(BoxKind::Confirm, kInformationCaption, std::string(CheatConfirmation),
              BoxIcon::Information),
      [this](const BoxAnswer& answer) {
        if (answer.Ok) EnterCheatMode(game);
      });
  return true;
}

void Session::CheatMouseDown(const PointerEvent& event) {
  const CheatMenu menu = core::CheatMouseDown(game, cheat, Px(event.X), Px(event.Y),
                                              [&](std::int16_t& column, std::int16_t& row) {
                                                Locate(event.CursorX, event.CursorY, column, row);
                                              });
  // The serial grows with each request, so two popups at the same point can still be told apart.
  if (menu == CheatMenu::ReservePopup) popup_ = {popup_.Serial + 1, event.X, event.Y};
}

}  // namespace tarvine::inline core
