// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One drawing of the table as a stack of opaque rectangles, bottom first. The result is that of
// drawing every layer whole in order, but each pixel of the canvas is written once: a layer is
// drawn only where no later layer covers it, and each face is composed once for the drawing however
// many times it is laid.

#include <cstddef>
#include <vector>

#include "core/art.h"
#include "core/canvas.h"
#include "core/model.h"

namespace tarvine {

class Layers {
 public:
  // A filled rectangle in the copy mode: a frame in `pen`, the inside in `brush`.
  void Rectangle(Rect area, Rgb pen, Rgb brush);
  void Picture(int x, int y, const Bitmap& picture);
  // The face of `card` (55 x 80) with its top-left corner at (x, y).
  void Face(int x, int y, TCard card);

  // Draws the layers laid since the last call onto the canvas, nothing outside `within`, and
  // forgets them. Faces are composed in art's working picture. The canvas keeps its pen mode
  // and clip rectangle; its pen and brush colours are those of the last rectangle drawn.
  void DrawOnto(Canvas& canvas, Art& art, Rect within);

 private:
  enum class Kind { Rectangle, Picture, Face };
  struct Layer {
    Kind kind;
    Rect area;
    Rgb pen;
    Rgb brush;
    const Bitmap* picture;
    TCard card;
    bool drawn;  // a face already laid together with the first layer of its card
  };
  void Add(const Layer& layer);
  // Appends to parts_ the pieces of layer `index` that no later layer covers, inside `within`.
  void AddVisibleParts(std::size_t index, Rect within);

  std::vector<Layer> layers_;
  std::vector<Rect> parts_;           // the visible pieces of every layer, layer after layer
  std::vector<std::size_t> partsOf_;  // where each layer's pieces begin in parts_, and the end
  std::vector<Rect> pieces_;          // scratch of AddVisibleParts
  std::vector<Rect> cut_;
};

}  // namespace tarvine
