// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dib.h"

#include <climits>
#include <cstddef>
#include <string>

namespace tarvine {

namespace {

// Converts between uncompressed 4- or 8-bit palette bitmap files and a PaletteImage, which holds
// one index byte per pixel with the top row first. ReadDib checks the headers, palette and pixel
// range against the file's size before it allocates the image, then unpacks the rows. WriteDib
// checks the image before it builds any output. Both report a failure by throwing DibError through
// Fail, and both share the row length rule in RowStride.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Reads the lowest byte first and does not check the range; callers must know that at + 3 lies
// inside b. Widening each byte before the shift keeps a high top byte from overflowing int.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Reinterprets the same 32 bits as signed, which is how a negative height is recognised.
std::int32_t ReadI32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(b, at));
}

// Writes the lowest byte first whatever the machine's byte order, matching ReadU32.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Rows are padded to a multiple of 4 bytes. A width of 55 takes 28 bytes at 4 bits (220 bits, 7
// words) and 56 at 8 bits. The 64-bit arithmetic holds any width a header can give.
std::uint64_t RowStride(std::uint64_t width, int bits) {
  return (width * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
}

[[noreturn]] void Fail(const std::string& what) { throw DibError("bitmap file: " + what); }

}  // namespace

// Built on the first call and kept, so the returned reference stays usable after the call.
const std::vector<Rgb>& StandardPalette16() {
  static const std::vector<Rgb> palette{
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  return palette;
}

// Indices are not checked against the palette here. ReadDib refuses files that break this rule; an
// image put together in another way must keep it itself.
Bitmap PaletteImage::ToBitmap() const {
  Bitmap out(Width, Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) out.SetPixel(x, y, Palette[Index(x, y)]);
  }
  return out;
}

PaletteImage ReadDib(std::span<const std::uint8_t> file) {
  // These 54 bytes cover every fixed header field read below, the last of which ends at byte 50.
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) Fail("truncated header");
  if (file[0] != 'B' || file[1] != 'M') Fail("no 'BM' signature");
  const std::uint32_t pixelOffset = ReadU32(file, 10);
  const std::uint32_t headerSize = ReadU32(file, 14);
  if (headerSize != 40 && headerSize != 108 && headerSize != 124) {
    Fail("unknown info header size " + std::to_string(headerSize));
  }
  // The longer headers need their own check: a 108-byte one needs 122 bytes in all.
  if (file.size() < kFileHeaderSize + headerSize) Fail("truncated header");
  const std::int32_t width = ReadI32(file, 18);
  const std::int32_t height = ReadI32(file, 22);
  const std::uint16_t planes = ReadU16(file, 26);
  const std::uint16_t bits = ReadU16(file, 28);
  const std::uint32_t compression = ReadU32(file, 30);
  const std::uint32_t coloursUsed = ReadU32(file, 46);

  if (planes != 1) Fail(std::to_string(planes) + " colour planes, expected 1");
  if (bits != 4 && bits != 8)
    Fail("depth of " + std::to_string(bits) + " bits, only 4 and 8 are read");
  if (compression != 0)
    Fail("compression " + std::to_string(compression) + ", only uncompressed is read");
  if (height < 0) Fail("top-down rows, only bottom-up is read");
  // Both sizes must be known to be positive before the casts to unsigned below, where a negative
  // value would become huge.
  if (width <= 0 || height == 0) {
    Fail("size " + std::to_string(width) + " x " + std::to_string(height) + " is not positive");
  }
  // Bounds the number of indices to what an int can hold; the product is taken in 64 bits so that
  // it cannot wrap first.
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > INT_MAX) {
    Fail("size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
  }

  const std::uint32_t maxColours = 1u << bits;
  // A count of 0 in the header stands for the full palette, 16 or 256 entries.
  const std::uint32_t colours = coloursUsed == 0 ? maxColours : coloursUsed;
  if (colours > maxColours) {
    Fail(std::to_string(colours) + " palette entries for " + std::to_string(bits) + " bits");
  }
  const std::uint64_t paletteStart = kFileHeaderSize + headerSize;
  const std::uint64_t paletteEnd = paletteStart + std::uint64_t{colours} * 4;
  if (paletteEnd > file.size()) Fail("truncated palette");
  // A gap between palette and pixels is accepted; only an overlap is refused.
  if (pixelOffset < paletteEnd)
    Fail("pixel data offset " + std::to_string(pixelOffset) + " lies inside the headers");

  const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bits);
  const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
  // The offset is widened before the addition, since a 32-bit sum could wrap and pass the test.
  if (std::uint64_t{pixelOffset} + pixelBytes > file.size())
    Fail("pixel data runs past the end of the file");
  // Every row lies inside the file now, so offsets into it fit a size_t also where that is 32 bits.
  const auto rowBytes = static_cast<std::size_t>(stride);

  PaletteImage image;
  image.Width = width;
  image.Height = height;
  image.BitsPerPixel = bits;
  image.Palette.reserve(colours);
  for (std::uint32_t i = 0; i < colours; ++i) {
    const std::size_t at = static_cast<std::size_t>(paletteStart) + i * 4;
    // The file stores each entry as blue, green, red and a fourth byte that is ignored.
    image.Palette.push_back({file[at + 2], file[at + 1], file[at]});
  }
  image.Indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The file holds the bottom row first: with a height of 80, y = 0 reads stored row 79 and y =
    // 79 reads the one at pixelOffset.
    const std::size_t row = pixelOffset + static_cast<std::size_t>(height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t byte =
          file[row + (bits == 8 ? static_cast<std::size_t>(x) : static_cast<std::size_t>(x) / 2)];
      // At 4 bits a byte holds two pixels, the left one in the high half: 0x2F gives 2 for an even
      // x and 15 for the odd x after it.
      const std::uint8_t index =
          bits == 8 ? byte : static_cast<std::uint8_t>(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
      // Can only happen with a shortened palette, as 4 or 8 bits cannot exceed a full one.
      if (index >= colours) {
        Fail("palette index " + std::to_string(index) + " at (" + std::to_string(x) + ", " +
             std::to_string(y) + ") past the palette of " + std::to_string(colours));
      }
      image.Indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] = index;
    }
  }
  return image;
}

// Every image that ReadDib returns passes the checks here. The output has the 40-byte info header
// and bottom-up rows.
std::vector<std::uint8_t> WriteDib(const PaletteImage& image) {
  const int bits = image.BitsPerPixel;
  if (bits != 4 && bits != 8)
    Fail("depth of " + std::to_string(bits) + " bits, only 4 and 8 are written");
  if (image.Width <= 0 || image.Height <= 0) Fail("size is not positive");
  if (image.Indices.size() !=
      static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
    Fail("index count does not match the size");
  }
  if (image.Palette.empty() || image.Palette.size() > (1u << bits))
    Fail("palette size does not fit the depth");
  // Together with the palette limit this also ensures that a 4-bit index is at most 15, so the
  // packing below needs no mask.
  for (std::uint8_t index : image.Indices) {
    if (index >= image.Palette.size())
      Fail("palette index " + std::to_string(index) + " past the palette");
  }

  const auto stride =
      static_cast<std::size_t>(RowStride(static_cast<std::uint64_t>(image.Width), bits));
  const std::size_t paletteBytes = image.Palette.size() * 4;
  // With 16 colours this is 14 + 40 + 64 = 118.
  const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.Height);

  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  // The order of these writes is the file layout: size, reserved and pixel offset after the
  // signature, then the info header. The fields must add up to the 54 bytes that pixelOffset
  // counts.
  PutU32(out, static_cast<std::uint32_t>(pixelOffset + pixelBytes));
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(pixelOffset));
  PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
  PutU32(out, static_cast<std::uint32_t>(image.Width));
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
    // Starting from zeros sets the padding and, for an odd width at 4 bits, the unused last half
    // byte; the |= below depends on it too.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t index = image.Index(x, y);
      if (bits == 8) {
        row[static_cast<std::size_t>(x)] = index;
      } else {
        row[static_cast<std::size_t>(x) / 2] |=
            static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace tarvine
