// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bmp_check.h"

namespace tarvine {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::size_t kCoreHeaderEnd = 26;

std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

std::int64_t Signed32(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// The escapes that a zero count brings in; any other second byte starts an absolute run.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

}  // namespace

std::optional<BitmapLayout> ReadBitmapLayout(std::span<const std::uint8_t> head) {
  if (head.size() < kCoreHeaderEnd) return std::nullopt;
  BitmapLayout layout;
  layout.PixelsAt = Le(head, 10, 4);
  if (Le(head, 14, 4) == kCoreHeaderSize) {
    layout.Width = Le(head, 18, 2);
    layout.Height = Le(head, 20, 2);
    layout.BitsPerPixel = static_cast<int>(Le(head, 24, 2));
    return layout;
  }
  if (head.size() < kBitmapLayoutBytes) return std::nullopt;
  layout.Width = Signed32(Le(head, 18, 4));
  layout.Height = Signed32(Le(head, 22, 4));
  layout.BitsPerPixel = static_cast<int>(Le(head, 28, 2));
  layout.Compression = Le(head, 30, 4);
  return layout;
}

bool IsRunLengthEncoded(const BitmapLayout& layout) {
  return layout.Compression == kCompressionRle8 || layout.Compression == kCompressionRle4;
}

bool RunLengthStreamIntact(const BitmapLayout& layout, std::span<const std::uint8_t> file) {
  const bool rle8 = layout.Compression == kCompressionRle8;
  if (layout.BitsPerPixel != (rle8 ? 8 : 4)) return false;
  if (layout.Width <= 0 || layout.Height == 0 || layout.PixelsAt > file.size()) return false;
  const std::int64_t width = layout.Width;
  const std::int64_t rows = layout.Height < 0 ? -layout.Height : layout.Height;
  const std::span<const std::uint8_t> stream = file.subspan(layout.PixelsAt);
  std::size_t at = 0;
  const auto left = [&] { return stream.size() - at; };
  // The pixel the stream has reached; row 0 is the first it draws.
  std::int64_t x = 0;
  std::int64_t y = 0;
  while (left() >= 2) {
    const std::uint8_t count = stream[at];
    const std::uint8_t second = stream[at + 1];
    at += 2;
    if (count > 0) {
      // count pixels of one index, or in RLE4 of the two indices in turn
      if (y >= rows || x + count > width) return false;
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
      x += second;
      at += bytes;
    }
  }
  return false;
}

}  // namespace tarvine
