// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a bitmap file's headers say of its picture and of where each part of the file lies, in
// either form of the header: the core header of 12 bytes (sizes of 16 bits, unsigned; never
// compressed; palette entries of three bytes) or an info header of 40 bytes or more.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine::inline core {

inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::uint32_t kCoreHeaderSize = 12;
inline constexpr std::uint32_t kInfoHeaderSize = 40;

inline constexpr std::uint32_t kCompressionNone = 0;
inline constexpr std::uint32_t kCompressionRle8 = 1;
inline constexpr std::uint32_t kCompressionRle4 = 2;
inline constexpr std::uint32_t kCompressionBitFields = 3;
inline constexpr std::uint32_t kCompressionAlphaBitFields = 6;

struct DibHeader {
  std::uint32_t PixelOffset = 0;  // where the pixel rows begin in the file
  std::uint32_t HeaderSize = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // negative when the rows are stored top-down
  std::uint16_t Planes = 0;
  std::uint16_t BitsPerPixel = 0;
  std::uint32_t Compression = 0;
  std::uint32_t ColoursUsed = 0;  // 0: as many as the depth has indices; the core header has none
  // Red, green and blue, for bit-field pixels: from a header of 52 bytes or more, or from the
  // three words behind a 40-byte header; zero where the file has no masks.
  std::array<std::uint32_t, 3> Masks{};
};

// Nothing when the file ends before the fields its header holds (the masks behind a 40-byte
// header with bit fields included); any header but the core header is read as an info header. No
// field is checked.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> file);

// Whether the pixels are stored as rows of a fixed size: uncompressed, with or without bit-field
// masks.
bool HasFixedSizeRows(const DibHeader& header);

// The bytes of one stored row of that many pixels, padded to four bytes.
std::uint64_t RowStride(std::uint64_t width, int bitsPerPixel);

// Whether every row of fixed size, each padded to four bytes, lies inside a file of fileSize bytes.
bool PixelRowsFit(const DibHeader& header, std::uint64_t fileSize);

// Which row of the picture, counting from the top, the file stores as its storedRow-th.
std::int64_t PictureRow(const DibHeader& header, std::int64_t storedRow);

// Where the palette begins: behind the header and any masks that follow it.
std::uint64_t PaletteStart(const DibHeader& header);

// The palette entries a picture of at most 8 bits a pixel has: the header's count, or as many as
// the depth has indices when it gives none (the core header never does). None for deeper pixels,
// whose pictures need no palette.
std::uint64_t PaletteEntries(const DibHeader& header);

// Where the pixels can begin at the earliest: behind the header, its masks and its palette.
std::uint64_t TablesEnd(const DibHeader& header);

// The palette behind the header, entries stored blue, green, red (and a byte of no meaning
// behind an info header); nothing when the file ends inside it.
std::optional<std::vector<Rgb>> ReadPalette(const DibHeader& header,
                                            std::span<const std::uint8_t> file);

}  // namespace tarvine::inline core
