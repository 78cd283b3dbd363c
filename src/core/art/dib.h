// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Uncompressed, bottom-up 4-bit and 8-bit device-independent bitmap files with their palettes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/drawing/canvas.h"

namespace tarvine {

// A palette picture: one palette index a pixel, rows top-down.
struct PaletteImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 8;               // 4 or 8
  std::vector<Rgb> Palette;           // 16 entries for 4 bits, up to 256 for 8
  std::vector<std::uint8_t> Indices;  // Width * Height

  std::uint8_t Index(int x, int y) const {
    return Indices[static_cast<std::size_t>(y * Width + x)];
  }
  Bitmap ToBitmap() const;
};

class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The standard 16 colours of a 4-bit picture, in palette order.
const std::vector<Rgb>& StandardPalette16();

// Throws DibError, with a message that says what is wrong, on anything it does not take.
PaletteImage ReadDib(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteDib(const PaletteImage& image);

}  // namespace tarvine
