// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the client area, in client pixels from its top-left corner: the piles, the
// reserve, the buttons and the status line, and the sizes the window starts with and keeps to.

namespace tarvine::geometry {

constexpr int ColumnPitch(int clientWidth) { return clientWidth / 5; }
constexpr int PileLeft(int clientWidth, int col) { return ColumnPitch(clientWidth) * col - 72; }
constexpr int PileTop(int row) { return 85 * row - 80; }
constexpr int ReserveLeft(int clientWidth) { return clientWidth - 65; }
constexpr int ReserveCardTop(int i) { return 18 * (i - 1) + 2; }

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

}  // namespace tarvine::geometry
