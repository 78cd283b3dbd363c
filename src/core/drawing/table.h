// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table drawn into the backdrop bitmap Base, on the geometry of core/layout/geometry.h.

#include <cstdint>

#include "core/art/art.h"
#include "core/drawing/layers.h"
#include "core/layout/geometry.h"
#include "core/pixels/canvas.h"
#include "core/rules/model.h"

namespace tarvine::inline core {

class Table {
 public:
  explicit Table(Art& art);
  // The canvas draws on Base, so a copy would draw on the original.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The client area; the part above the status line is the table. The window's widget of the
  // same name, TForm1::Base, shows it.
  Bitmap Base;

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

}  // namespace tarvine::inline core
