// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/bmp_masks.h"

#include <array>
#include <bit>
#include <cstddef>

namespace tarvine::inline core {
namespace {

// One colour's field of a pixel, brought to eight bits. A narrower field is shifted up with its
// low bits left zero (31 in five bits gives 248), which is how such card backs have always looked
// in the game; of a wider field the eight highest bits are kept.
struct Field {
  std::uint32_t mask = 0;
  int right = 0;
  int left = 0;

  std::uint8_t Of(std::uint32_t pixel) const {
    return static_cast<std::uint8_t>((pixel & mask) >> right << left);
  }
};

std::optional<Field> FieldOf(std::uint32_t mask) {
  if (mask == 0) return Field{};  // the colour is absent: always 0
  const int shift = std::countr_zero(mask);
  const std::uint32_t run = mask >> shift;
  if ((run & (run + 1)) != 0) return std::nullopt;
  const int bits = std::popcount(mask);
  return Field{mask, shift + (bits > 8 ? bits - 8 : 0), bits < 8 ? 8 - bits : 0};
}

std::array<std::uint32_t, 3> MasksOf(const DibHeader& header) {
  if (header.Compression == kCompressionBitFields) return header.Masks;
  if (header.BitsPerPixel == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

template <int kBytes>
void ReadRow(const std::uint8_t* in, int width, const std::array<Field, 3>& fields,
             std::uint32_t* out) {
  for (int x = 0; x < width; ++x, in += kBytes) {
    std::uint32_t pixel = 0;
    for (int i = 0; i < kBytes; ++i) pixel |= std::uint32_t{in[i]} << (8 * i);
    *out++ = PixelWord({fields[0].Of(pixel), fields[1].Of(pixel), fields[2].Of(pixel)});
  }
}

}  // namespace

std::optional<Bitmap> ReadMaskedRows(const DibHeader& header, std::span<const std::uint8_t> file) {
  std::array<Field, 3> fields;
  const std::array<std::uint32_t, 3> masks = MasksOf(header);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Field> field = FieldOf(masks[i]);
    if (!field) return std::nullopt;
    fields[i] = *field;
  }
  const auto width = static_cast<int>(header.Width);
  const auto rows = static_cast<int>(header.Height < 0 ? -header.Height : header.Height);
  // The rows lie inside the file, so offsets into it fit a size_t also where that is 32 bits.
  const auto stride =
      static_cast<std::size_t>(RowStride(static_cast<std::uint64_t>(width), header.BitsPerPixel));
  Bitmap bitmap(width, rows);
  const auto rowWords = static_cast<std::size_t>(width);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* in =
        file.data() + header.PixelOffset + static_cast<std::size_t>(r) * stride;
    std::uint32_t* out = bitmap.Data() + static_cast<std::size_t>(PictureRow(header, r)) * rowWords;
    switch (header.BitsPerPixel) {
      case 16:
        ReadRow<2>(in, width, fields, out);
        break;
      case 24:
        ReadRow<3>(in, width, fields, out);
        break;
      default:
        ReadRow<4>(in, width, fields, out);
        break;
    }
  }
  return bitmap;
}

}  // namespace tarvine::inline core
