// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photographs laid out as sprite sheets of framed 35 x 60 cells.

#include <cstdint>
#include <span>
#include <vector>

#include "artgen/photo_backdrop.h"
#include "artgen/photo_figure.h"
#include "artgen/photo_image.h"
#include "core/art/dib.h"
#include "core/pixels/canvas.h"

namespace tarvine::artgen::photo {

constexpr int kCellWidth = 35;
constexpr int kCellHeight = 60;
constexpr Rgb kPortraitBorder{0x00, 0x00, 0x84};

struct Photo {
  Backdrop backdrop;
  std::vector<Figure> figures;  // back to front
  double halo = 0;              // a light on the ground behind the sitter's head, which sets it off
  Tone tone = Tone::Natural;
  double contrast = 1.0;
  double grain = 0.03;
  std::uint32_t seed = 1;
};

// Renders the photograph into the block, each pixel the average of a grid of samples.
void RenderPhoto(PhotoImage& image, const Rect& block, const Photo& photo);

// A one-pixel outline along the block's edges.
void DrawFrame(PhotoImage& image, const Rect& block, Rgb colour);

// Cells side by side, each framed in the portrait border, quantised to one palette.
PaletteImage PortraitSheet(std::span<const Photo> cells);

}  // namespace tarvine::artgen::photo
