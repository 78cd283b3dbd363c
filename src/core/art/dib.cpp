// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/dib.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

namespace tarvine::inline core {

namespace {

// Lowest byte first, whatever the machine's own byte order: 0x12345678 goes out as 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

[[noreturn]] void Fail(const std::string& what) { throw DibError("bitmap file: " + what); }

// The leftmost pixel lies in the highest bits of the first byte.
void UnpackIndexRow(const std::uint8_t* row, int bits, int width, std::uint8_t* indices) {
  // One byte is one index here. Only width bytes are copied, so the padding at the end of the
  // stored row stays behind.
  if (bits == 8) {
    std::memcpy(indices, row, static_cast<std::size_t>(width));
    return;
  }
  const int perByte = 8 / bits;
  const auto mask = static_cast<std::uint8_t>((1 << bits) - 1);
  for (int x = 0; x < width; ++x) {
    // At 4 bits, x = 3 gives 8 - 4 * 2 = 0, the low nibble of byte 1; at 1 bit, x = 10 gives 8 - 3
    // = 5, the third highest bit of byte 1.
    const int shift = 8 - bits * (x % perByte + 1);
    indices[x] = static_cast<std::uint8_t>(row[x / perByte] >> shift & mask);
  }
}

}  // namespace

const std::vector<Rgb>& StandardPalette16() {
  static const std::vector<Rgb> palette{
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  return palette;
}

// The result is a position in Indices, y * Width + x, which ReadDib splits again for its message.
// With an empty palette the very first pixel is reported.
std::optional<std::size_t> PaletteImage::FirstIndexPastPalette() const {
  for (std::size_t i = 0; i < Indices.size(); ++i) {
    if (Indices[i] >= Palette.size()) return i;
  }
  return std::nullopt;
}

Bitmap PaletteImage::ToBitmap() const {
  Bitmap out(Width, Height);
  std::uint32_t* pixel = out.Data();
  for (const std::uint8_t index : Indices) *pixel++ = PixelWord(Palette[index]);
  return out;
}

void ReadIndexRows(const DibHeader& header, std::span<const std::uint8_t> file,
                   PaletteImage& image) {
  const std::uint64_t rows =
      header.Height < 0 ? static_cast<std::uint64_t>(-header.Height) : header.Height;
  const std::uint64_t width = static_cast<std::uint64_t>(header.Width);
  // The rows lie inside the file, so offsets into it fit a size_t also where that is 32 bits.
  const auto stride = static_cast<std::size_t>(RowStride(width, header.BitsPerPixel));
  for (std::uint64_t r = 0; r < rows; ++r) {
    // In a bottom-up picture of 3 rows, stored row 0 lands in row 2 of the image; top-down rows
    // keep their number.
    const auto y = static_cast<std::size_t>(PictureRow(header, static_cast<std::int64_t>(r)));
    UnpackIndexRow(file.data() + header.PixelOffset + static_cast<std::size_t>(r) * stride,
                   header.BitsPerPixel, image.Width,
                   image.Indices.data() + y * static_cast<std::size_t>(image.Width));
  }
}

PaletteImage ReadDib(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) Fail("truncated header");
  if (file[0] != 'B' || file[1] != 'M') Fail("no 'BM' signature");
  // The size test above covers 54 bytes, but the header can still come back empty: masks, in a
  // longer header or behind a 40-byte one with bit fields, need 66.
  const std::optional<DibHeader> parsed = ReadDibHeader(file);
  if (!parsed) Fail("truncated header");
  const DibHeader& header = *parsed;
  const std::uint32_t headerSize = header.HeaderSize;
  // Narrower than DecodeBitmapFile: the core header and the 52 and 56-byte forms are refused.
  if (headerSize != 40 && headerSize != 108 && headerSize != 124) {
    Fail("unknown info header size " + std::to_string(headerSize));
  }
  if (file.size() < kFileHeaderSize + headerSize) Fail("truncated header");
  // An info header's sizes are 32-bit fields.
  const auto width = static_cast<std::int32_t>(header.Width);
  const auto height = static_cast<std::int32_t>(header.Height);
  const std::uint16_t planes = header.Planes;
  const std::uint16_t bits = header.BitsPerPixel;
  const std::uint32_t compression = header.Compression;

  if (planes != 1) Fail(std::to_string(planes) + " colour planes, expected 1");
  if (bits != 4 && bits != 8)
    Fail("depth of " + std::to_string(bits) + " bits, only 4 and 8 are read");
  if (compression != kCompressionNone)
    Fail("compression " + std::to_string(compression) + ", only uncompressed is read");
  // Refusing negative heights here lets the code below use height as the row count without taking
  // its absolute value.
  if (height < 0) Fail("top-down rows, only bottom-up is read");
  if (width <= 0 || height == 0) {
    Fail("size " + std::to_string(width) + " x " + std::to_string(height) + " is not positive");
  }
  // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32. INT_MAX is the
  // bound because PaletteImage::Index computes its position in int.
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > INT_MAX) {
    Fail("size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
  }

  const std::uint64_t maxColours = 1u << bits;
  // A colour count of 0 in the header comes back as the full 16 or 256, so only an explicit larger
  // count can fail the next test.
  const std::uint64_t colours = PaletteEntries(header);
  if (colours > maxColours) {
    Fail(std::to_string(colours) + " palette entries for " + std::to_string(bits) + " bits");
  }
  std::optional<std::vector<Rgb>> palette = ReadPalette(header, file);
  if (!palette) Fail("truncated palette");
  if (header.PixelOffset < TablesEnd(header)) {
    Fail("pixel data offset " + std::to_string(header.PixelOffset) + " lies inside the headers");
  }
  // ReadIndexRows reads without bounds checks and needs this first. It also keeps the allocation
  // below in proportion to the file: at 4 bits a byte yields at most two indices.
  if (!PixelRowsFit(header, file.size())) Fail("pixel data runs past the end of the file");

  PaletteImage image;
  image.Width = width;
  image.Height = height;
  image.BitsPerPixel = bits;
  image.Palette = std::move(*palette);
  image.Indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  ReadIndexRows(header, file, image);
  if (const std::optional<std::size_t> past = image.FirstIndexPastPalette()) {
    // In a picture 10 wide, position 23 is reported as (3, 2), counted from the top left.
    const std::size_t x = *past % static_cast<std::size_t>(width);
    const std::size_t y = *past / static_cast<std::size_t>(width);
    Fail("palette index " + std::to_string(image.Indices[*past]) + " at (" + std::to_string(x) +
         ", " + std::to_string(y) + ") past the palette of " + std::to_string(colours));
  }
  return image;
}

// Everything is checked before the first byte is written; then come the file header, a 40-byte
// info header, the palette and the rows, with no gaps between them.
std::vector<std::uint8_t> WriteDib(const PaletteImage& image) {
  const int bits = image.BitsPerPixel;
  if (bits != 4 && bits != 8)
    Fail("depth of " + std::to_string(bits) + " bits, only 4 and 8 are written");
  if (image.Width <= 0 || image.Height <= 0) Fail("size is not positive");
  if (image.Indices.size() !=
      static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
    Fail("index count does not match the size");
  }
  // An empty palette could not be stored: its colour count of 0 would be read back as a full
  // palette.
  if (image.Palette.empty() || image.Palette.size() > (1u << bits))
    Fail("palette size does not fit the depth");
  for (std::uint8_t index : image.Indices) {
    if (index >= image.Palette.size())
      Fail("palette index " + std::to_string(index) + " past the palette");
  }

  // Five pixels at 4 bits take 20 bits and a stride of 4 bytes; nine take 36 bits and 8 bytes.
  const auto stride =
      static_cast<std::size_t>(RowStride(static_cast<std::uint64_t>(image.Width), bits));
  const std::size_t paletteBytes = image.Palette.size() * 4;
  const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.Height);

  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<std::uint32_t>(pixelOffset + pixelBytes));
  PutU32(out, 0);
  // This lands at offset 10, where ReadDibHeader looks for it. With 16 colours it is 14 + 40 + 64
  // = 118.
  PutU32(out, static_cast<std::uint32_t>(pixelOffset));
  PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
  PutU32(out, static_cast<std::uint32_t>(image.Width));
  // A positive height declares the rows bottom-up, which the loop over y at the end must match.
  PutU32(out, static_cast<std::uint32_t>(image.Height));
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(bits));
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(pixelBytes));
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(image.Palette.size()));
  PutU32(out, 0);
  for (const Rgb& c : image.Palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = image.Height - 1; y >= 0; --y) {
    // A fresh row of zeros each time gives zero padding, and the 4-bit branch needs it because it
    // combines two pixels into a byte with |=.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t index = image.Index(x, y);
      if (bits == 8) {
        row[static_cast<std::size_t>(x)] = index;
      } else {
        // Indices 3 and 10 become 0x3A. The checks above keep each index below 16, so an odd pixel
        // cannot spill into its neighbour's nibble.
        row[static_cast<std::size_t>(x) / 2] |=
            static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace tarvine::inline core
