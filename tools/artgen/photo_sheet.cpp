// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_sheet.h"

#include <cmath>

#include "artgen/geometry.h"
#include "artgen/photo_quantise.h"

namespace tarvine::artgen::photo {
namespace {

// Renders photographs by shading many samples a pixel, then frames and quantises them. Each sample
// starts as backdrop and passes through the figures in list order, so later sitters cover earlier
// ones. Corner darkening, tone and contrast are applied to each sample, while grain comes after
// the averaging, which would otherwise smooth it away.
constexpr int kSamples = 8;  // a side: 64 samples a pixel

Colour ShadePhoto(const Photo& photo, double x, double y, double fw, double width, double height) {
  Colour c = ShadeBackdrop(photo.backdrop, x, y, width, height);
  for (const Figure& f : photo.figures) {
    c = c + photo.backdrop.light *
                (photo.halo * Gauss(x, y, f.x, f.y - 2 * f.scale, f.faceWidth * 2.4 * f.scale,
                                    f.faceHeight * 1.9 * f.scale));
    // Each sitter throws a soft shadow on what is behind, away from the light.
    const double away = -f.lightX * 3.5 * f.scale;
    // The shadow moves against the light: lightX of -0.5 at scale 1 shifts it 1.75 to the right.
    // It is laid before the figure, so a sitter does not darken himself.
    const double shadow = Gauss(x, y, f.x + away, f.y + 4 * f.scale, f.faceWidth * 1.6 * f.scale,
                                f.faceHeight * 1.7 * f.scale);
    c = c * (1 - 0.28 * shadow);
    c = ShadeFigure(f, x, y, fw, c);
  }
  return c;
}

}  // namespace

void RenderPhoto(PhotoImage& image, const Rect& block, const Photo& photo) {
  const double width = block.Width();
  const double height = block.Height();
  Supersample(image, block, kSamples, [&](double x, double y) {
    Colour c = ShadePhoto(photo, x, y, 1.0 / kSamples, width, height);
    // A lens darkens its corners a little.
    const double u = x / width - 0.5;
    const double v = y / height - 0.5;
    // The factor is 1 at the centre and 0.825 in the corners, where u and v are both 0.5 in size.
    c = ApplyTone(photo.tone, c * (1 - 0.35 * (u * u + v * v)));
    // Contrast pivots on mid grey: at 1.15, 0.7 becomes 0.73 and 0.5 stays put.
    return (c - Colour{0.5, 0.5, 0.5}) * photo.contrast + Colour{0.5, 0.5, 0.5};
  });
  AddGrain(image, block.left, block.top, block.right, block.bottom, photo.grain, photo.seed);
}

void DrawFrame(PhotoImage& image, const Rect& block, Rgb colour) {
  const Colour c = ToColour(colour);
  for (int x = block.left; x < block.right; ++x) {
    image.Set(x, block.top, c);
    // The block's right and bottom are exclusive, hence the - 1 here and below.
    image.Set(x, block.bottom - 1, c);
  }
  for (int y = block.top; y < block.bottom; ++y) {
    image.Set(block.left, y, c);
    image.Set(block.right - 1, y, c);
  }
}

PaletteImage PortraitSheet(std::span<const Photo> cells) {
  const int count = static_cast<int>(cells.size());
  PhotoImage image(kCellWidth * count, kCellHeight);
  for (int i = 0; i < count; ++i) {
    const Rect cell{kCellWidth * i, 0, kCellWidth * (i + 1), kCellHeight};
    RenderPhoto(image, cell, cells[static_cast<std::size_t>(i)]);
    // The frame goes on after the photograph, which fills the whole cell.
    DrawFrame(image, cell, kPortraitBorder);
  }
  // The border takes one palette entry, leaving 255 for all the cells to share.
  return Quantise(image, {.exact = {kPortraitBorder}, .dither = 3});
}

}  // namespace tarvine::artgen::photo
