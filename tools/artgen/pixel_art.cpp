// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/pixel_art.h"

#include <stdexcept>

namespace tarvine::artgen {

// Builds indexed pictures that start as one flat fill and are then painted over. Indices are
// stored a byte a pixel, row by row, although the picture is marked as 4-bit. Painting and filling
// both write through SetIndex.
PaletteImage NewStd16(int width, int height, std::uint8_t fill) {
  PaletteImage image;
  image.Width = width;
  image.Height = height;
  image.BitsPerPixel = 4;
  image.Palette = StandardPalette16();
  image.Indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  return image;
}

void SetIndex(PaletteImage& image, int x, int y, std::uint8_t index) {
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) {
    throw std::out_of_range("pixel outside the picture");
  }
  image.Indices[static_cast<std::size_t>(y) * image.Width + x] = index;
}

void Paint(PaletteImage& image, int x, int y, Rows rows, Ink ink) {
  int row = 0;
  for (std::string_view line : rows) {
    for (std::size_t col = 0; col < line.size(); ++col) {
      // The search does not stop at a match, so if a character is listed twice the later colour
      // wins.
      for (const auto& [ch, index] : ink) {
        if (line[col] == ch) SetIndex(image, x + static_cast<int>(col), y + row, index);
      }
    }
    ++row;
  }
}

// Right and bottom are exclusive; a rectangle with right <= left draws nothing.
void FillRect(PaletteImage& image, int left, int top, int right, int bottom, std::uint8_t index) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) SetIndex(image, x, y, index);
  }
}

}  // namespace tarvine::artgen
