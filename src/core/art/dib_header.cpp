// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/dib_header.h"

namespace tarvine::inline core {
namespace {

// The masks lie in the header from the 52-byte form on, and behind the 40-byte form.
constexpr std::uint32_t kMasksInHeaderSize = 52;
// One offset, 54, serves both layouts: the masks follow the first 40 header bytes, whether they
// belong to a longer header or stand behind a short one.
constexpr std::size_t kMasksAt = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kMasksBytes = 12;

// Each byte is widened before its shift, so the top one never reaches the sign bit of an int. The
// caller must have checked that at + 3 lies inside the file.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Keeps the sign that a top-down height needs: 0xFFFFFFFF reads as -1.
std::int32_t ReadI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(b, at));
}

bool MasksFollowHeader(const DibHeader& header) {
  return header.HeaderSize == kInfoHeaderSize && header.Compression == kCompressionBitFields;
}

std::uint64_t PaletteEntrySize(const DibHeader& header) {
  return header.HeaderSize == kCoreHeaderSize ? 3 : 4;
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + 4) return std::nullopt;
  DibHeader header;
  header.PixelOffset = ReadU32(file, 10);
  header.HeaderSize = ReadU32(file, 14);
  // Sizes here are unsigned, so a core header's picture is never top-down. ColoursUsed stays 0,
  // which makes PaletteEntries take the full count of the depth.
  if (header.HeaderSize == kCoreHeaderSize) {
    if (file.size() < kFileHeaderSize + kCoreHeaderSize) return std::nullopt;
    header.Width = ReadU16(file, 18);
    header.Height = ReadU16(file, 20);
    header.Planes = ReadU16(file, 22);
    header.BitsPerPixel = ReadU16(file, 24);
    header.Compression = kCompressionNone;
    return header;
  }
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  header.Width = ReadI32(file, 18);
  header.Height = ReadI32(file, 22);
  header.Planes = ReadU16(file, 26);
  header.BitsPerPixel = ReadU16(file, 28);
  header.Compression = ReadU32(file, 30);
  header.ColoursUsed = ReadU32(file, 46);
  // Headers of 52 bytes or more have their masks read whatever the compression, so filled masks do
  // not mean that the pixels use them.
  if (header.HeaderSize >= kMasksInHeaderSize || MasksFollowHeader(header)) {
    if (file.size() < kMasksAt + kMasksBytes) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) header.Masks[i] = ReadU32(file, kMasksAt + 4 * i);
  }
  return header;
}

bool HasFixedSizeRows(const DibHeader& header) {
  return header.Compression == kCompressionNone || header.Compression == kCompressionBitFields ||
         header.Compression == kCompressionAlphaBitFields;
}

std::uint64_t RowStride(std::uint64_t width, int bitsPerPixel) {
  // Rounds the bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  return (width * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

bool PixelRowsFit(const DibHeader& header, std::uint64_t fileSize) {
  if (header.PixelOffset > fileSize) return false;
  // The test above keeps this unsigned subtraction from wrapping. With 100 bytes of room and 3
  // rows, a stride may be at most 33, so 32 fits and 36 does not.
  const std::uint64_t room = fileSize - header.PixelOffset;
  const std::uint64_t rows =
      header.Height < 0 ? static_cast<std::uint64_t>(-header.Height) : header.Height;
  // A negative width counts as 0 and passes, so callers have to refuse it themselves.
  const std::uint64_t width = header.Width < 0 ? 0 : static_cast<std::uint64_t>(header.Width);
  // Divided rather than multiplied, so that no size a header can give overflows.
  return rows == 0 || RowStride(width, header.BitsPerPixel) <= room / rows;
}

std::int64_t PictureRow(const DibHeader& header, std::int64_t storedRow) {
  return header.Height > 0 ? header.Height - 1 - storedRow : storedRow;
}

std::uint64_t PaletteStart(const DibHeader& header) {
  return kFileHeaderSize + std::uint64_t{header.HeaderSize} +
         (MasksFollowHeader(header) ? kMasksBytes : 0);
}

std::uint64_t PaletteEntries(const DibHeader& header) {
  if (header.BitsPerPixel > 8) return 0;
  const std::uint64_t indices = std::uint64_t{1} << header.BitsPerPixel;
  // The header's count is returned unclamped, even beyond what the depth can index;
  // DecodePalettePicture and ReadDib each set their own limit.
  return header.ColoursUsed == 0 ? indices : header.ColoursUsed;
}

std::uint64_t TablesEnd(const DibHeader& header) {
  return PaletteStart(header) + PaletteEntries(header) * PaletteEntrySize(header);
}

std::optional<std::vector<Rgb>> ReadPalette(const DibHeader& header,
                                            std::span<const std::uint8_t> file) {
  // This bounds the entry count by the file's size before anything is reserved, and covers the
  // unchecked reads in the loop.
  if (TablesEnd(header) > file.size()) return std::nullopt;
  const auto start = static_cast<std::size_t>(PaletteStart(header));
  const auto entrySize = static_cast<std::size_t>(PaletteEntrySize(header));
  const auto entries = static_cast<std::size_t>(PaletteEntries(header));
  std::vector<Rgb> palette;
  palette.reserve(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t at = start + i * entrySize;
    // Stored blue first, so the bytes are taken in reverse; a fourth byte is passed over by the
    // step of entrySize.
    palette.push_back({file[at + 2], file[at + 1], file[at]});
  }
  return palette;
}

}  // namespace tarvine::inline core
