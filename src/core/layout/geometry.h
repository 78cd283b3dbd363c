// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the client area, in client pixels from its top-left corner: the piles, the
// reserve, the buttons and the status line, and the sizes the window starts with and keeps to.

#include <algorithm>

#include "core/pixels/canvas.h"

namespace tarvine::inline core::geometry {

constexpr int ColumnPitch(int clientWidth) { return clientWidth / 5; }
constexpr int PileLeft(int clientWidth, int col) { return ColumnPitch(clientWidth) * col - 72; }
constexpr int RowPitch = 85;
constexpr int PileTop(int row) { return RowPitch * row - 80; }
constexpr int ReserveLeft(int clientWidth) { return clientWidth - 65; }
constexpr int ReserveCardTop(int i) { return 18 * (i - 1) + 2; }

// A card face, and the fan of a build pile's run: over the bottom card the run's top card is drawn
// once for each card of the run, from FanLeft right of the bottom card, one pixel further right
// and down every second time. The longest run a pile shows is twelve cards: with the thirteenth,
// the whole suit, the pile is cleared.
constexpr int CardWidth = 55;
constexpr int CardHeight = 80;
constexpr int FanLeft = 13;
constexpr int LongestRun = 12;

// The place of grid pile (col, row) that its drawing first paints green.
constexpr Rect PileCell(int clientWidth, int col, int row) {
  const int left = PileLeft(clientWidth, col);
  const int top = PileTop(row);
  return {left, top, left + FanLeft + LongestRun / 2 + CardWidth, top + RowPitch};
}
// Every pixel that drawing grid pile (col, row) may change: its place, and the row below it that
// the last face of the longest run's fan reaches.
constexpr Rect PileDrawnArea(int clientWidth, int col, int row) {
  Rect area = PileCell(clientWidth, col, row);
  area.bottom = std::max(area.bottom, PileTop(row) + LongestRun / 2 + CardHeight);
  return area;
}
// The reserve column, which its drawing paints green before it lays out the reserve's cards.
constexpr Rect ReserveArea(int clientWidth) {
  return {ReserveLeft(clientWidth), 2, clientWidth - 9, 352};
}

// The status line, Panel1, runs along the bottom of the client area; the table lies above it.
constexpr int StatusLineHeight = 21;
constexpr int InitialClientWidth = 401;
constexpr int InitialClientHeight = 408;

// The outer window is the client area plus a notional frame of 8 by 44 pixels.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 44;
constexpr int MinOuterWidth = 378;
constexpr int MinOuterHeight = 422;
constexpr int ButtonLeft(int clientWidth) { return (clientWidth + FrameWidth) / 2 - 90; }

}  // namespace tarvine::inline core::geometry
