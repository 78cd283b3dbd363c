// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the image of the carried cards goes when the pointer moves. Both movers leave
// TempPic alone while nothing is carried.

#include <cstdint>

#include "core/rules/model.h"

namespace tarvine::inline core {

// The client position of the component that reported a move: (0, 0) for the main window,
// DealButton's Left and Top for the Deal button.
struct SenderOrigin {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
};

// A move reported by the window or the Deal button at (x, y) in the sender's coordinates:
// the pointer stays 26 pixels right of and 40 below the image's corner, and the image is
// clamped flush with the table's edges.
void FormMouseMove(WindowState& window, std::int16_t x, std::int16_t y, SenderOrigin sender = {});

// A move reported by the image itself at (x, y) relative to it: the image is centred on the
// pointer and kept one pixel inside the table.
void TempPicMouseMove(WindowState& window, std::int16_t x, std::int16_t y);

// The point of the image that FormMouseMove keeps at the pointer, 26 right of and 40 below its
// corner: where the image shows the carried cards to be.
struct CarriedPoint {
  int X = 0;
  int Y = 0;
};
CarriedPoint PointOfTempPic(const WindowState& window);

}  // namespace tarvine::inline core
