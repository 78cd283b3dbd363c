// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hand-drawn 4-bit pictures: rows of characters, one a pixel, in the standard 16 colours.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/art/dib.h"

namespace tarvine::artgen {

// Indices into the standard 16-colour palette.
enum Std16 : std::uint8_t {
  kBlack,
  kDarkRed,
  kDarkGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,
  kGrey,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
};

PaletteImage NewStd16(int width, int height, std::uint8_t fill = kWhite);

using Rows = std::initializer_list<std::string_view>;
using Ink = std::initializer_list<std::pair<char, std::uint8_t>>;

// Paints the rows with their top-left corner at (x, y): each character found in the ink is its
// colour, every other character leaves the pixel as it is.
void Paint(PaletteImage& image, int x, int y, Rows rows, Ink ink);

void FillRect(PaletteImage& image, int left, int top, int right, int bottom, std::uint8_t index);
void SetIndex(PaletteImage& image, int x, int y, std::uint8_t index);

}  // namespace tarvine::artgen
