// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/movers.h"

namespace tarvine::inline core {

namespace {
// Moves the carried image after the pointer by writing its position into WindowState. One function
// converts the sender's coordinates to client ones and clamps the result itself; the other shifts
// the image from where it is and leaves the limits to KeepTempPicOnTable.
constexpr int PointerRight = 26;
constexpr int PointerBelow = 40;

std::int16_t Px(int value) { return static_cast<std::int16_t>(value); }
}  // namespace

void FormMouseMove(WindowState& window, std::int16_t x, std::int16_t y, SenderOrigin sender) {
  if (!window.TempPicVisible) return;
  const int px = x + sender.Left;
  const int py = y + sender.Top;
  const int tableBottom = window.TableBottom();
  const int w = window.TempPicWidth;
  const int h = window.TempPicHeight;

  if (py <= PointerBelow) {
    window.TempPicTop = 0;
  } else if (py > tableBottom - h / 2) {
    window.TempPicTop = Px(tableBottom - h);
  } else {
    window.TempPicTop = Px(py - PointerBelow);
  }

  if (px <= PointerRight) {
    window.TempPicLeft = 0;
  } else if (px > window.ClientWidth - w / 2) {
    window.TempPicLeft = Px(window.ClientWidth - w);
  } else {
    window.TempPicLeft = Px(px - PointerRight);
  }
}

void TempPicMouseMove(WindowState& window, std::int16_t x, std::int16_t y) {
  if (!window.TempPicVisible) return;
  // Since x counts from the image's own left edge, only its distance from the middle is added:
  // left 100, x 40 and width 55 give 113.
  window.TempPicLeft = Px(window.TempPicLeft + x - window.TempPicWidth / 2);
  window.TempPicTop = Px(window.TempPicTop + y - window.TempPicHeight / 2);
  KeepTempPicOnTable(window);
}

CarriedPoint PointOfTempPic(const WindowState& window) {
  return {window.TempPicLeft + PointerRight, window.TempPicTop + PointerBelow};
}

}  // namespace tarvine::inline core
