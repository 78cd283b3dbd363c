// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/bmp_rle.h"

#include <cstddef>
#include <cstring>

namespace tarvine::inline core {
namespace {

// The escapes that a zero count brings in; any other second byte starts an absolute run.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// The high nibble for the even pixels of a pair, the low one for the odd.
std::uint8_t Nibble(std::uint8_t pair, int pixel) {
  return static_cast<std::uint8_t>(pixel % 2 == 0 ? pair >> 4 : pair & 0x0F);
}

}  // namespace

bool IsRunLengthEncoded(const DibHeader& header) {
  return header.Compression == kCompressionRle8 || header.Compression == kCompressionRle4;
}

bool DrawRunLengthStream(const DibHeader& header, std::span<const std::uint8_t> file,
                         PaletteImage& image) {
  const bool rle8 = header.Compression == kCompressionRle8;
  if (header.BitsPerPixel != (rle8 ? 8 : 4)) return false;
  if (header.Width <= 0 || header.Height == 0 || header.PixelOffset > file.size()) return false;
  const std::int64_t width = header.Width;
  const std::int64_t rows = header.Height < 0 ? -header.Height : header.Height;
  const std::span<const std::uint8_t> stream = file.subspan(header.PixelOffset);
  std::size_t at = 0;
  const auto left = [&] { return stream.size() - at; };
  // The pixel the stream has reached; row 0 is the first it draws.
  std::int64_t x = 0;
  std::int64_t y = 0;
  // Where the pixels of the current row lie; only ever written inside the picture.
  const auto row = [&] {
    return image.Indices.data() + static_cast<std::size_t>(PictureRow(header, y) * width);
  };
  while (left() >= 2) {
    const std::uint8_t count = stream[at];
    const std::uint8_t second = stream[at + 1];
    at += 2;
    if (count > 0) {
      // count pixels of one index, or in RLE4 of the two indices in turn
      if (y >= rows || x + count > width) return false;
      std::uint8_t* pixel = row() + x;
      if (rle8) {
        std::memset(pixel, second, count);
      } else {
        for (int i = 0; i < count; ++i) pixel[i] = Nibble(second, i);
      }
      x += count;
    } else if (second == kEndOfLine) {
      x = 0;
      if (++y > rows) return false;
    } else if (second == kEndOfBitmap) {
      return y >= rows - 1;
    } else if (second == kDelta) {
      if (left() < 2) return false;
      x += stream[at];
      y += stream[at + 1];
      at += 2;
      if (x >= width || y >= rows) return false;
    } else {
      // second pixels stored as they are, padded to a whole 16-bit word
      std::size_t bytes = rle8 ? second : (second + 1u) / 2;
      bytes += bytes % 2;
      if (left() < bytes || y >= rows || x + second > width) return false;
      std::uint8_t* pixel = row() + x;
      const std::uint8_t* stored = stream.data() + at;
      if (rle8) {
        std::memcpy(pixel, stored, second);
      } else {
        for (int i = 0; i < second; ++i) pixel[i] = Nibble(stored[i / 2], i);
      }
      x += second;
      at += bytes;
    }
  }
  return false;
}

}  // namespace tarvine::inline core
