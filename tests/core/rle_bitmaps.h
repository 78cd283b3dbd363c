// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small run-length-encoded bitmap files made by hand: the headers of a 4 x 3 picture with a
// 16-colour palette, then whatever pixel stream a case gives.

#include <cstdint>
#include <vector>

namespace tarvine {

// Stream bytes, two at a time as the format reads them.
using RleStream = std::vector<std::uint8_t>;

constexpr int kRleWidth = 4;
constexpr int kRleHeight = 3;

inline std::vector<std::uint8_t> RleBitmap(int bits, const RleStream& stream,
                                           int height = kRleHeight) {
  constexpr std::uint32_t kPixelsAt = 14 + 40 + 16 * 4;
  std::vector<std::uint8_t> file(kPixelsAt, 0);
  const auto put = [&file](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(kPixelsAt + stream.size()), 4);
  put(10, kPixelsAt, 4);
  put(14, 40, 4);
  put(18, kRleWidth, 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  put(30, bits == 8 ? 1 : 2, 4);
  put(34, static_cast<std::uint32_t>(stream.size()), 4);
  put(46, 16, 4);
  // Palette entry i is the grey 16 * i, so a pixel's colour tells its index.
  for (std::uint32_t i = 0; i < 16; ++i) put(54 + 4 * i, i * 16 * 0x010101, 4);
  file.insert(file.end(), stream.begin(), stream.end());
  return file;
}

}  // namespace tarvine
