// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table drawn into the backdrop bitmap Base, and the window geometry it is drawn on.

#include <cstdint>

#include "core/art.h"
#include "core/canvas.h"
#include "core/layers.h"
#include "core/model.h"

namespace tarvine {

namespace geometry {
constexpr int ColumnPitch(int clientWidth) { return clientWidth / 5; }
constexpr int PileLeft(int clientWidth, int col) { return ColumnPitch(clientWidth) * col - 72; }
constexpr int PileTop(int row) { return 85 * row - 80; }
constexpr int ReserveLeft(int clientWidth) { return clientWidth - 65; }
constexpr int ReserveCardTop(int i) { return 18 * (i - 1) + 2; }
// The outer window is the client area plus a notional frame of 8 by 44 pixels.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 44;
constexpr int MinOuterWidth = 378;
constexpr int MinOuterHeight = 422;
constexpr int ButtonLeft(int clientWidth) { return (clientWidth + FrameWidth) / 2 - 90; }
}  // namespace geometry

class Table {
 public:
  explicit Table(Art& art);
  // The canvas draws on Base, so a copy would draw on the original.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  Bitmap Base;  // the client area; the part above the status line is the table

  void UpdatePile(const Game& game, std::int16_t col, std::int16_t row);
  void ArenaUpdate(const Game& game);
  // What a resize draws: Base takes the client size and the table area turns green.
  void Resize(int clientWidth, int clientHeight, int tableHeight);

  // Base's canvas: its pen and brush keep what the last drawing left.
  const Canvas& BaseCanvas() const { return canvas_; }

 private:
  Art& art_;
  Canvas canvas_;
  Layers layers_;  // what one drawing lays; empty between drawings
};

}  // namespace tarvine
