// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the client area, in client pixels from its top-left corner: the piles, the
// reserve, the buttons and the status line, and the sizes the window starts with and keeps to.

#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// The size of every face, that of BlankImage.
constexpr int kFaceWidth = 55;
constexpr int kFaceHeight = 80;

}  // namespace tarvine::inline core

namespace tarvine::inline core::geometry {

constexpr int ColumnPitch(int clientWidth) { return clientWidth / 5; }
constexpr int PileLeft(int clientWidth, int col) { return ColumnPitch(clientWidth) * col - 72; }
constexpr int RowPitch = 85;
constexpr int PileTop(int row) { return RowPitch * row - 80; }
constexpr int ReserveLeft(int clientWidth) { return clientWidth - 65; }
constexpr int ReserveCardTop(int i) { return 18 * (i - 1) + 2; }

// The fan of a build pile's run: over the bottom card the run's top card is drawn once for each
// card of the run, from FanLeft right of the bottom card, one pixel further right and down every
// second time. The longest run is a whole suit, which only a cheat edit leaves on a pile.
constexpr int FanLeft = 13;
constexpr int LongestRun = 13;

// What drawing grid pile (col, row) owns, paints green first and never draws outside: its cell,
// which the next row's cell meets below. A long run's fan reaches one pixel lower; in the grid's
// bottom row, where no cell lies below, that row is the pile's too, so that erasing the pile
// takes it away again.
constexpr Rect PileArea(int clientWidth, int col, int row) {
  const int left = PileLeft(clientWidth, col);
  const int top = PileTop(row);
  const int bottom = row < 4 ? PileTop(row + 1) : top + LongestRun / 2 + kFaceHeight;
  return {left, top, left + FanLeft + LongestRun / 2 + kFaceWidth, bottom};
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
constexpr int MinClientWidth = MinOuterWidth - FrameWidth;
constexpr int MinClientHeight = MinOuterHeight - FrameHeight;

// The Deal and Pause buttons stand in the grid's top middle. The first resize moves their left
// edge from where the layout put it to ButtonLeft, as every resize does.
constexpr int ButtonLeft(int clientWidth) { return (clientWidth + FrameWidth) / 2 - 90; }
constexpr int LaidOutButtonLeft = 136;
constexpr Rect DealButtonArea(int left) { return {left, 16, left + 89, 16 + 25}; }

}  // namespace tarvine::inline core::geometry
