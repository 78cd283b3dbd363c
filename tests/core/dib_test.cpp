// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/dib.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks how palette pictures are written to and read from the BMP format, and how its headers are
// parsed by themselves. Sample builds a picture, Put32 and Put16 patch single fields of a file,
// and CoreHeader and InfoHeader make headers with no pixels behind them. The Dib tests mostly go
// through WriteDib and ReadDib, which throw DibError on what they refuse. The DibHeader tests use
// ReadDibHeader, which returns an empty result for a cut header, and the size rules built on it.
PaletteImage Sample(int bits, int width, int height) {
  PaletteImage image;
  image.Width = width;
  image.Height = height;
  image.BitsPerPixel = bits;
  image.Palette = bits == 4 ? StandardPalette16() : std::vector<Rgb>(256);
  if (bits == 8) {
    // The red value equals the index, so no two entries are alike and a wrong index shows as a
    // wrong colour.
    for (std::size_t i = 0; i < 256; ++i) {
      image.Palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>(i * 7)};
    }
  }
  // 5 shares no factor with 16 or 256, so the indices run through the whole palette before one
  // repeats: 3, 8, 13, 2 and so on for 4 bits.
  const int colours = 1 << bits;
  for (int i = 0; i < width * height; ++i)
    image.Indices.push_back(static_cast<std::uint8_t>((i * 5 + 3) % colours));
  return image;
}

// Stores v with its low byte first and does not grow the vector, so b must already reach past at +
// 3. A value of 124 becomes the bytes 124, 0, 0, 0.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k)
    b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

TEST(Dib, WritesBottomUpRowsWithTheHighNibbleFirstAndPaddedToFourBytes) {
  PaletteImage image;
  image.Width = 3;
  image.Height = 2;
  image.BitsPerPixel = 4;
  image.Palette = StandardPalette16();
  image.Indices = {1, 2, 3, 4, 5, 6};
  const Bytes file = WriteDib(image);
  // 14 bytes of file header, 40 of info header, 16 palette entries of 4 and two rows make 126. A
  // row of 3 pixels takes 2 bytes and is padded to 4. The pixels start at 54 + 64 = 118.
  ASSERT_EQ(file.size(), 14u + 40 + 16 * 4 + 2 * 4);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[2], file.size());
  EXPECT_EQ(file[10], 118);
  EXPECT_EQ(file[28], 4);
  // The palette is stored blue, green, red, zero: entry 2 is dark green.
  EXPECT_EQ((Bytes{file.begin() + 54 + 8, file.begin() + 54 + 12}), (Bytes{0, 128, 0, 0}));
  // The bottom row, 4 5 6, comes first as 45 60 with an unused last nibble, then the top row, 1 2
  // 3, as 12 30.
  EXPECT_EQ((Bytes{file.begin() + 118, file.end()}), (Bytes{0x45, 0x60, 0, 0, 0x12, 0x30, 0, 0}));
}

TEST(Dib, RoundTripsFourAndEightBitPicturesOfEveryRowPadding) {
  for (const int bits : {4, 8}) {
    // In 4 bits a row of width 1 has 3 bytes of padding and one of width 7 or 8 has none. With
    // three rows, a wrong row length would shift the later ones.
    for (const int width : {1, 2, 3, 4, 5, 7, 8, 9}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, width " + std::to_string(width));
      const PaletteImage image = Sample(bits, width, 3);
      const PaletteImage back = ReadDib(WriteDib(image));
      EXPECT_EQ(back.Width, image.Width);
      EXPECT_EQ(back.Height, image.Height);
      EXPECT_EQ(back.BitsPerPixel, bits);
      EXPECT_EQ(back.Palette, image.Palette);
      EXPECT_EQ(back.Indices, image.Indices);
    }
  }
}

TEST(Dib, ToBitmapShowsEachPixelInItsPaletteColour) {
  const PaletteImage image = Sample(8, 3, 2);
  const Bitmap b = image.ToBitmap();
  ASSERT_EQ(b.Width(), 3);
  ASSERT_EQ(b.Height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, y), image.Palette[image.Index(x, y)]);
  }
}

TEST(Dib, ReadsAShortPaletteAndRejectsIndicesPastIt) {
  PaletteImage image = Sample(8, 2, 2);
  image.Palette.resize(4);
  image.Indices = {0, 1, 2, 3};
  // The palette keeps its stored count of 4 and is not filled up to the 256 that 8 bits allow.
  EXPECT_EQ(ReadDib(WriteDib(image)).Palette.size(), 4u);

  Bytes file = WriteDib(image);
  file[file.size() - 3] = 9;  // the second pixel of the top row, which is stored last
  try {
    ReadDib(file);
    FAIL() << "an index past the palette was read";
  } catch (const DibError& e) {
    EXPECT_NE(std::string(e.what()).find("palette index 9"), std::string::npos) << e.what();
  }
}

// Matching the message also fixes the order of the checks: the file cut to 74 bytes has lost its
// pixels too, yet the short palette must be reported.
TEST(Dib, RejectsMalformedFilesWithAMessageThatSaysWhy) {
  // The 5 by 3 picture makes a file of 130 bytes: 118 before the pixels and three rows of 3 bytes
  // padded to 4.
  const Bytes good = WriteDib(Sample(4, 5, 3));
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "truncated header"},
      {"cut in the info header", [](Bytes& b) { b.resize(30); }, "truncated header"},
      {"no signature", [](Bytes& b) { b[0] = 'X'; }, "'BM'"},
      {"core header", [](Bytes& b) { Put32(b, 14, 12); }, "info header size 12"},
      {"header larger than the file", [](Bytes& b) { Put32(b, 14, 124); }, "truncated header"},
      {"two planes", [](Bytes& b) { Put16(b, 26, 2); }, "2 colour planes"},
      {"24 bits", [](Bytes& b) { Put16(b, 28, 24); }, "depth of 24 bits"},
      {"1 bit", [](Bytes& b) { Put16(b, 28, 1); }, "depth of 1 bits"},
      {"run-length encoded", [](Bytes& b) { Put32(b, 30, 2); }, "compression 2"},
      {"top-down", [](Bytes& b) { Put32(b, 22, static_cast<std::uint32_t>(-3)); }, "top-down"},
      {"zero width", [](Bytes& b) { Put32(b, 18, 0); }, "not positive"},
      {"negative width", [](Bytes& b) { Put32(b, 18, static_cast<std::uint32_t>(-5)); },
       "not positive"},
      {"zero height", [](Bytes& b) { Put32(b, 22, 0); }, "not positive"},
      {"size overflows",
       [](Bytes& b) {
         Put32(b, 18, 0x7FFFFFFF);
         Put32(b, 22, 0x7FFFFFFF);
       },
       "too large"},
      {"rows past the end", [](Bytes& b) { Put32(b, 22, 1000); }, "past the end"},
      {"wide rows past the end",
       [](Bytes& b) {
         // 40000 pixels of 4 bits take 20000 bytes, 800,000,000 for the whole picture. That is not
         // too large to compute, so the message must blame the file's length instead.
         Put32(b, 18, 40000);
         Put32(b, 22, 40000);
       },
       "past the end"},
      {"last byte missing", [](Bytes& b) { b.pop_back(); }, "past the end"},
      {"pixel offset past the end", [](Bytes& b) { Put32(b, 10, 0xFFFFFFFF); }, "past the end"},
      {"pixel offset inside the palette", [](Bytes& b) { Put32(b, 10, 60); }, "inside the headers"},
      {"palette larger than the depth", [](Bytes& b) { Put32(b, 46, 17); }, "17 palette entries"},
      {"palette cut short", [](Bytes& b) { b.resize(54 + 20); }, "truncated palette"},
      {"index past a short palette", [](Bytes& b) { Put32(b, 46, 2); }, "past the palette of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = good;
    c.spoil(file);
    try {
      ReadDib(file);
      // ADD_FAILURE lets the loop go on to the remaining cases.
      ADD_FAILURE() << "read without complaint";
    } catch (const DibError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The headers of the two forms, with the sizes, depth and compression each stores.
Bytes CoreHeader(std::uint16_t width, std::uint16_t height, std::uint16_t bits) {
  Bytes b(kFileHeaderSize + kCoreHeaderSize, 0);
  Put32(b, 10, 26);
  Put32(b, 14, 12);
  Put16(b, 18, width);
  Put16(b, 20, height);
  Put16(b, 22, 1);
  Put16(b, 24, bits);
  return b;
}

// The result ends with the header or its masks. pixelOffset is written as given: the default 54 is
// 14 + 40, and a caller that wants it behind the 12 bytes of masks passes 66.
Bytes InfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bits,
                 std::uint32_t compression, std::uint32_t pixelOffset = 54) {
  // With bit fields, the three masks follow the header.
  Bytes b(kFileHeaderSize + kInfoHeaderSize + (compression == kCompressionBitFields ? 12 : 0), 0);
  Put32(b, 10, pixelOffset);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  Put32(b, 22, static_cast<std::uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  return b;
}

TEST(DibHeader, ReadsTheFieldsOfEitherHeaderForm) {
  // The core header's sizes are unsigned 16-bit words: 40000 is not negative.
  const DibHeader core = *ReadDibHeader(CoreHeader(40000, 3, 24));
  EXPECT_EQ(core.HeaderSize, 12u);
  EXPECT_EQ(core.PixelOffset, 26u);
  EXPECT_EQ(core.Width, 40000);
  EXPECT_EQ(core.Height, 3);
  EXPECT_EQ(core.Planes, 1);
  EXPECT_EQ(core.BitsPerPixel, 24);
  EXPECT_EQ(core.Compression, 0u);

  // The height of -5 must come through with its sign, for that marks rows stored from the top
  // down.
  Bytes withMasks = InfoHeader(7, -5, 32, 3, 66);
  Put32(withMasks, 46, 5);
  Put32(withMasks, 54, 0xF00);
  Put32(withMasks, 58, 0x0F0);
  Put32(withMasks, 62, 0x00F);
  const DibHeader info = *ReadDibHeader(withMasks);
  EXPECT_EQ(info.HeaderSize, 40u);
  EXPECT_EQ(info.PixelOffset, 66u);
  EXPECT_EQ(info.Width, 7);
  EXPECT_EQ(info.Height, -5);
  EXPECT_EQ(info.Planes, 1);
  EXPECT_EQ(info.BitsPerPixel, 32);
  EXPECT_EQ(info.Compression, 3u);
  EXPECT_EQ(info.ColoursUsed, 5u);
  EXPECT_EQ(info.Masks, (std::array<std::uint32_t, 3>{0xF00, 0x0F0, 0x00F}));
  EXPECT_EQ(PaletteStart(info), 14u + 40 + 12);

  // From 52 bytes on the masks are part of the header, whatever the compression.
  Bytes longer = InfoHeader(7, 5, 16, 0);
  // Compression is 0 here, so the mask read at 54 comes from the longer header itself, and the
  // palette follows all 108 bytes of it.
  Put32(longer, 14, 108);
  longer.resize(14 + 108);
  Put32(longer, 54, 0xF800);
  const DibHeader inHeader = *ReadDibHeader(longer);
  EXPECT_EQ(inHeader.Masks[0], 0xF800u);
  EXPECT_EQ(PaletteStart(inHeader), 14u + 108);
  // The masks end at byte 14 + 52 = 66; with 65 the last one is cut, and no header comes back.
  longer.resize(14 + 51);
  EXPECT_FALSE(ReadDibHeader(longer));

  for (Bytes cut : {InfoHeader(7, 5, 8, 0), InfoHeader(7, 5, 16, 3), CoreHeader(7, 5, 8)}) {
    cut.pop_back();
    EXPECT_FALSE(ReadDibHeader(cut)) << cut.size();
  }
}

// Where each table behind the header lies, and so where the pixels may begin at the earliest.
TEST(DibHeader, PlacesThePaletteBehindTheHeaderAndItsMasks) {
  struct Case {
    const char* what;
    Bytes header;
    std::uint32_t coloursUsed;
    std::uint64_t entries, tablesEnd;
  };
  // A count of 0 stands for the full palette of the depth, 256 entries of 4 bytes in the first
  // case. 24 bits have no palette even with a count of 7. Core entries take 3 bytes, 16 * 3 = 48.
  const Case cases[] = {
      {"8 bits, every index", InfoHeader(4, 4, 8, 0), 0, 256, 54 + 1024},
      {"4 bits, a short palette", InfoHeader(4, 4, 4, 0), 3, 3, 54 + 12},
      {"1 bit, more entries than indices", InfoHeader(4, 4, 1, 0), 5, 5, 54 + 20},
      {"24 bits, a colour count of no use", InfoHeader(4, 4, 24, 0), 7, 0, 54},
      {"32 bits with masks", InfoHeader(4, 4, 32, 3), 0, 0, 54 + 12},
      {"the core header, entries of three bytes", CoreHeader(4, 4, 4), 0, 16, 26 + 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = c.header;
    // The core header ends at 26 and has no such field, so its case has to keep the count at 0.
    if (c.coloursUsed != 0) Put32(file, 46, c.coloursUsed);
    const DibHeader header = *ReadDibHeader(file);
    EXPECT_EQ(PaletteEntries(header), c.entries);
    EXPECT_EQ(TablesEnd(header), c.tablesEnd);
  }
}

// The file size is passed as a number, so sizes that no real file has can be tried. The last case
// has about 2^44 bytes a row and 2^31 rows; the product does not fit 64 bits and must not wrap
// round to something that seems to fit.
TEST(DibHeader, RowsOfFixedSizeFitTheFileOrNot) {
  struct Case {
    const char* what;
    Bytes header;
    std::uint64_t fileSize;
    bool fixedRows, fit;
  };
  // A row of 5 pixels of 24 bits is 15 bytes, padded to 16.
  const Case cases[] = {
      {"bottom-up rows fill the file exactly", InfoHeader(5, 3, 24, 0), 54 + 48, true, true},
      {"one byte short", InfoHeader(5, 3, 24, 0), 54 + 47, true, false},
      {"top-down rows count the same", InfoHeader(5, -3, 24, 0), 54 + 47, true, false},
      {"bit-field masks", InfoHeader(5, 3, 32, 3), 54 + 60, true, true},
      {"bit-field masks with alpha", InfoHeader(5, 3, 32, 6), 54 + 59, true, false},
      {"core header", CoreHeader(5, 3, 24), 26 + 48, true, true},
      {"run-length encoded", InfoHeader(5, 3, 8, 1), 54 + 24, false, true},
      {"pixels begin past the end", InfoHeader(1, 1, 8, 0, 0xFFFFFFFF), 1000, true, false},
      {"no rows", InfoHeader(5, 0, 24, 0), 54, true, true},
      {"sizes whose product overflows", InfoHeader(0x7FFFFFFF, -0x7FFFFFFF, 0xFFFF, 0),
       0xFFFFFFFFFFFFFFFF, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DibHeader header = *ReadDibHeader(c.header);
    EXPECT_EQ(HasFixedSizeRows(header), c.fixedRows);
    EXPECT_EQ(PixelRowsFit(header, c.fileSize), c.fit);
  }
}

TEST(Dib, RefusesToWritePicturesItCouldNotReadBack) {
  struct Case {
    const char* what;
    std::function<void(PaletteImage&)> spoil;
  };
  const Case cases[] = {
      {"24 bits", [](PaletteImage& p) { p.BitsPerPixel = 24; }},
      {"zero width", [](PaletteImage& p) { p.Width = 0; }},
      {"too few indices", [](PaletteImage& p) { p.Indices.pop_back(); }},
      {"palette too large", [](PaletteImage& p) { p.Palette.push_back(clWhite); }},
      {"index past the palette", [](PaletteImage& p) { p.Palette.resize(4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sample for each case. Its second pixel has the index 8, so a palette cut to 4 entries
    // is too short for it.
    PaletteImage image = Sample(4, 3, 3);
    c.spoil(image);
    EXPECT_THROW(WriteDib(image), DibError);
  }
}

}  // namespace
}  // namespace tarvine
