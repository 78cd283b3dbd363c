// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Uncompressed, bottom-up 4-bit and 8-bit device-independent bitmap files with their palettes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// A palette picture: one palette index a pixel, rows top-down.
struct PaletteImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 8;               // 4 or 8
  std::vector<Rgb> Palette;           // 16 entries for 4 bits, up to 256 for 8
  std::vector<std::uint8_t> Indices;  // Width * Height

  std::uint8_t Index(int x, int y) const {
    return Indices[static_cast<std::size_t>(y * Width + x)];
  }
  Bitmap ToBitmap() const;
};

class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The standard 16 colours of a 4-bit picture, in palette order.
const std::vector<Rgb>& StandardPalette16();

// What a bitmap file's headers say of its size and the storage of its pixels, in either form of
// the header: the core header of 12 bytes (sizes of 16 bits, unsigned; never compressed) or an
// info header of 40 bytes or more.
struct DibHeader {
  std::uint32_t PixelOffset = 0;  // where the pixel rows begin in the file
  std::uint32_t HeaderSize = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // negative when the rows are stored top-down
  std::uint16_t Planes = 0;
  std::uint16_t BitsPerPixel = 0;
  std::uint32_t Compression = 0;
};

// The fields of DibHeader lie within a file's first 34 bytes.
inline constexpr std::size_t kDibHeaderFieldsEnd = 34;

// Nothing when the file is shorter than kDibHeaderFieldsEnd; no field is checked.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> file);

// Whether the pixels are stored as rows of a fixed size: uncompressed, with or without bit-field
// masks.
bool HasFixedSizeRows(const DibHeader& header);

// Whether every row of fixed size, each padded to four bytes, lies inside a file of fileSize bytes.
bool PixelRowsFit(const DibHeader& header, std::uint64_t fileSize);

// Throws DibError, with a message that says what is wrong, on anything it does not take.
PaletteImage ReadDib(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> WriteDib(const PaletteImage& image);

}  // namespace tarvine::inline core
