// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small run-length-encoded bitmap files made by hand: the headers of a 4 x 3 picture with a
// 16-colour palette, then whatever pixel stream a case gives.

#include <cstdint>
#include <vector>

#include "bmp_files.h"

namespace tarvine {

// Stream bytes, two at a time as the format reads them.
using RleStream = std::vector<std::uint8_t>;

constexpr int kRleWidth = 4;
constexpr int kRleHeight = 3;

// Palette entry i is the grey 16 * i, so a pixel's colour tells its index.
inline std::vector<Rgb> GreyPalette16() {
  std::vector<Rgb> palette;
  for (int i = 0; i < 16; ++i) {
    const auto grey = static_cast<std::uint8_t>(16 * i);
    palette.push_back({grey, grey, grey});
  }
  return palette;
}

inline std::vector<std::uint8_t> RleBitmap(int bits, const RleStream& stream,
                                           int height = kRleHeight) {
  BmpFile file;
  file.width = kRleWidth;
  file.height = height;
  file.bits = static_cast<std::uint16_t>(bits);
  file.compression = bits == 8 ? 1 : 2;
  file.coloursUsed = 16;
  file.palette = GreyPalette16();
  file.pixels = stream;
  return file.Bytes();
}

}  // namespace tarvine
