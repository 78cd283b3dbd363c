// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table drawn the plain way, as the reference that the game's drawing must match pixel for
// pixel: every card drawn whole in its order, each face composed afresh for every card drawn,
// every pixel of a rectangle put through the pen mode one at a time, and a grid pile's drawing
// kept to its own area.

#include <cstdint>

#include "core/art.h"
#include "core/canvas.h"
#include "core/model.h"

namespace tarvine::testing {

class PlainTable {
 public:
  explicit PlainTable(Art& art) : art_(art) {}

  Bitmap Base;

  void UpdatePile(const Game& game, std::int16_t col, std::int16_t row);
  void ArenaUpdate(const Game& game);
  void Resize(int clientWidth, int clientHeight, int tableHeight);

 private:
  void Rectangle(Rect r, Rgb pen, PenMode mode);
  void Plot(int x, int y, Rgb colour);  // inside clip_ only
  void Draw(int x, int y, const Bitmap& picture);
  void DrawFace(int x, int y, const Game& game, CardRef card);

  Art& art_;
  Rgb brush_ = clWhite;
  Rect clip_ = kEverywhere;
};

}  // namespace tarvine::testing
