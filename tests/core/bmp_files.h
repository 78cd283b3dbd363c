// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bitmap files made by hand: the headers, masks and palette a case gives, then its pixel data as
// stored, with the offsets and sizes of the file written to match unless the case overrides them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine {

using FileBytes = std::vector<std::uint8_t>;

inline void PutLe(FileBytes& file, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct BmpFile {
  std::uint32_t headerSize = 40;  // 12 for the core header
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative: top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  // Written three bytes an entry behind the core header, four behind an info header.
  std::vector<Rgb> palette{};
  // Red, green, blue and alpha: in the header from 52 bytes on (alpha from 56), and behind a
  // 40-byte header with bit fields (without alpha).
  std::array<std::uint32_t, 4> masks{};
  std::vector<std::uint8_t> pixels{};          // as stored
  std::uint32_t gap = 0;                       // bytes of nothing between the tables and the pixels
  std::optional<std::uint32_t> pixelOffset{};  // in place of the true one

  bool MasksBehindHeader() const { return headerSize == 40 && compression == 3; }

  FileBytes Bytes() const {
    const bool core = headerSize == 12;
    const std::size_t masksBehind = MasksBehindHeader() ? 12 : 0;
    const std::size_t tables = 14 + headerSize + masksBehind + palette.size() * (core ? 3 : 4);
    const std::size_t pixelsAt = tables + gap;
    FileBytes file(pixelsAt, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutLe(file, 2, static_cast<std::uint32_t>(pixelsAt + pixels.size()), 4);
    PutLe(file, 10, pixelOffset.value_or(static_cast<std::uint32_t>(pixelsAt)), 4);
    PutLe(file, 14, headerSize, 4);
    if (core) {
      PutLe(file, 18, static_cast<std::uint32_t>(width), 2);
      PutLe(file, 20, static_cast<std::uint32_t>(height), 2);
      PutLe(file, 22, 1, 2);
      PutLe(file, 24, bits, 2);
    } else {
      PutLe(file, 18, static_cast<std::uint32_t>(width), 4);
      PutLe(file, 22, static_cast<std::uint32_t>(height), 4);
      PutLe(file, 26, 1, 2);
      PutLe(file, 28, bits, 2);
      PutLe(file, 30, compression, 4);
      PutLe(file, 34, static_cast<std::uint32_t>(pixels.size()), 4);
      PutLe(file, 46, coloursUsed, 4);
      const std::size_t maskCount = headerSize >= 56 ? 4 : headerSize >= 52 || masksBehind ? 3 : 0;
      for (std::size_t i = 0; i < maskCount; ++i) PutLe(file, 54 + 4 * i, masks[i], 4);
    }
    std::size_t at = 14 + headerSize + masksBehind;
    for (const Rgb& c : palette) {
      file[at++] = c.b;
      file[at++] = c.g;
      file[at++] = c.r;
      if (!core) file[at++] = 0;
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
  }
};

// Rows of pixels as an uncompressed file stores them, the first stored row first: each pixel's
// value (a palette index, or the bits of a deeper pixel, lowest byte first) from value(x, row),
// the leftmost pixel in the highest bits of a byte, each row padded to four bytes.
inline std::vector<std::uint8_t> StoredRows(
    int bits, int width, int rows, const std::function<std::uint32_t(int x, int row)>& value) {
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(rows), 0);
  for (int r = 0; r < rows; ++r) {
    std::uint8_t* row = out.data() + stride * static_cast<std::size_t>(r);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = value(x, r);
      if (bits < 8) {
        const int perByte = 8 / bits;
        row[x / perByte] |= static_cast<std::uint8_t>(v << (8 - bits * (x % perByte + 1)));
      } else {
        for (int i = 0; i < bits / 8; ++i) {
          row[static_cast<std::size_t>(x * (bits / 8) + i)] =
              static_cast<std::uint8_t>(v >> (8 * i));
        }
      }
    }
  }
  return out;
}

}  // namespace tarvine
