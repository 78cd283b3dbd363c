// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/bmp_decode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/art/bmp_masks.h"
#include "core/art/bmp_rle.h"
#include "core/art/dib.h"

namespace tarvine::inline core {
namespace {

// The core header, the info header, and its later forms: with the masks in the header (52
// bytes, 56 with alpha), and with colour spaces (108, 124).
bool IsHeaderSizeTaken(std::uint32_t size) {
  switch (size) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case 52:
    case 56:
    case 108:
    case 124:
      return true;
    default:
      return false;
  }
}

// Depth and compression are judged as a pair: RLE8 goes only with 8 bits, bit fields only with 16
// or 32. Alpha bit fields fall to the default and are refused, although HasFixedSizeRows knows
// them.
bool IsStorageTaken(const DibHeader& header) {
  const int bits = header.BitsPerPixel;
  switch (header.Compression) {
    case kCompressionNone:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kCompressionRle8:
      return bits == 8;
    case kCompressionRle4:
      return bits == 4;
    case kCompressionBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

// A palette of at most 256 entries, wholly inside the file, and indices inside it.
std::optional<Bitmap> DecodePalettePicture(const DibHeader& header,
                                           std::span<const std::uint8_t> file) {
  // The limit is 256 at any depth, so a 4-bit picture that declares 200 colours still passes.
  if (PaletteEntries(header) > 256) return std::nullopt;
  std::optional<std::vector<Rgb>> palette = ReadPalette(header, file);
  if (!palette) return std::nullopt;
  PaletteImage image;
  image.Width = static_cast<int>(header.Width);
  image.Height = static_cast<int>(header.Height < 0 ? -header.Height : header.Height);
  image.BitsPerPixel = header.BitsPerPixel;
  image.Palette = std::move(*palette);
  image.Indices.assign(
      static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0);
  // A run-length stream has its bounds checked as it is drawn; ReadIndexRows checks none and
  // relies on PixelRowsFit having passed in DecodeBitmapFile.
  if (IsRunLengthEncoded(header)) {
    if (!DrawRunLengthStream(header, file, image)) return std::nullopt;
  } else {
    ReadIndexRows(header, file, image);
  }
  // ToBitmap looks colours up unchecked, so a 4-bit picture with 3 colours and a pixel of index 5
  // has to stop here.
  if (image.FirstIndexPastPalette()) return std::nullopt;
  return image.ToBitmap();
}

}  // namespace

std::optional<Bitmap> DecodeBitmapFile(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> file =
      bytes.first(std::min(bytes.size(), static_cast<std::size_t>(kMaxBitmapFileBytes)));
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::optional<DibHeader> header = ReadDibHeader(file);
  if (!header || !IsHeaderSizeTaken(header->HeaderSize) || header->Planes != 1 ||
      !IsStorageTaken(*header) || !WithinDecodedSizeLimit(header->Width, header->Height)) {
    return std::nullopt;
  }
  // With a 40-byte header, 8 bits and no colour count, the tables end at 14 + 40 + 256 * 4 = 1078;
  // a larger offset, which leaves a gap, is accepted.
  if (header->PixelOffset < TablesEnd(*header)) return std::nullopt;
  if (HasFixedSizeRows(*header) && !PixelRowsFit(*header, file.size())) return std::nullopt;
  if (header->BitsPerPixel <= 8) return DecodePalettePicture(*header, file);
  // IsStorageTaken leaves only 16, 24 and 32 bits for this path.
  return ReadMaskedRows(*header, file);
}

bool WithinDecodedSizeLimit(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kMaxPixels = kMaxDecodedPictureBytes / 4;
  if (width <= 0 || height == 0 || height == INT64_MIN) return false;
  return width <= kMaxPixels / std::llabs(height);
}

}  // namespace tarvine::inline core
