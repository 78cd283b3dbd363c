// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Palette pictures, and the reader and writer of the built-in ones: uncompressed, bottom-up
// 4-bit and 8-bit device-independent bitmap files with their palettes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/art/dib_header.h"
#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// A palette picture: one palette index a pixel, rows top-down.
struct PaletteImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 8;               // 1, 4 or 8; the built-in pictures have 4 or 8
  std::vector<Rgb> Palette;           // up to 256 entries
  std::vector<std::uint8_t> Indices;  // Width * Height

  std::uint8_t Index(int x, int y) const {
    return Indices[static_cast<std::size_t>(y) * Width + x];
  }
  // The first pixel, counting row by row from the top, whose index lies past the palette.
  std::optional<std::size_t> FirstIndexPastPalette() const;
  // Each pixel in its palette colour; every index must lie inside the palette.
  Bitmap ToBitmap() const;
};

// The indices of every stored row of an uncompressed palette picture of the header's size, into
// image, whose Indices hold that many pixels; the rows must fit the file.
void ReadIndexRows(const DibHeader& header, std::span<const std::uint8_t> file,
                   PaletteImage& image);

class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The standard 16 colours of a 4-bit picture, in palette order.
const std::vector<Rgb>& StandardPalette16();

// Throws DibError, with a message that says what is wrong, on anything it does not take.
PaletteImage ReadDib(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteDib(const PaletteImage& image);

}  // namespace tarvine::inline core
