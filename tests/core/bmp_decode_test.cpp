// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/bmp_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bmp_files.h"
#include "core/art/dib.h"
#include "core/art/embedded_art.h"
#include "rle_bitmaps.h"

namespace tarvine {
namespace {

// Checks DecodeBitmapFile by building bitmap files in memory and comparing what comes back with
// pictures worked out by hand. A BmpFile describes a file and its Bytes() lays it out; the drawing
// tests hand a table of these to ExpectPictures, which compares size and pixels. The refusal test
// instead passes one valid file through two steps, a change to the description and then a change
// to the finished bytes, and expects no picture. The last two tests cover how far into a file the
// decoder looks and its agreement with ReadDib on the embedded art.
constexpr Rgb kP0{200, 10, 20};
constexpr Rgb kP1{30, 200, 40};
constexpr Rgb kP2{50, 60, 210};
constexpr Rgb kP3{1, 2, 3};
// The three channel values differ within each entry, so a decoder that swapped red and blue or
// picked the wrong index could not give the expected colours by chance.
const std::vector<Rgb> kPalette{kP0, kP1, kP2, kP3};

// Stored bytes of 16-bit pixels, lowest byte first.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint16_t> words) {
  // Nothing is padded here, so a case adds its own filler: three 16-bit pixels take 6 bytes, and
  // the fourth word 0 brings the row to the 8 bytes a file stores.
  std::vector<std::uint8_t> out;
  for (const std::uint16_t w : words) {
    out.push_back(static_cast<std::uint8_t>(w));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  return out;
}

// Stored bytes of 32-bit pixels, lowest byte first.
std::vector<std::uint8_t> Longs(std::initializer_list<std::uint32_t> longs) {
  std::vector<std::uint8_t> out;
  for (const std::uint32_t l : longs) {
    // For 0x80112233 this gives 33 22 11 80, so blue comes first and the byte outside the colours
    // last.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(l >> (8 * i)));
  }
  return out;
}

std::vector<Rgb> Pixels(const Bitmap& bitmap) {
  std::vector<Rgb> out;
  // Rows go from the top down whatever order the file stored them in, to match the order of
  // Picture::pixels.
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) out.push_back(bitmap.Pixel(x, y));
  }
  return out;
}

// One drawing case: the file to build and the size and colours it must decode to. The height here
// is the decoded one, so it is positive even where file.height is negative.
struct Picture {
  const char* what;
  BmpFile file;
  int width, height;
  std::vector<Rgb> pixels;  // the top row first
};

void ExpectPictures(std::initializer_list<Picture> cases) {
  for (const Picture& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Bitmap> decoded = DecodeBitmapFile(c.file.Bytes());
    // The lines below dereference the result, so a refused file has to end the helper here; the
    // cases after it in the table are then not run.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), c.width);
    EXPECT_EQ(decoded->Height(), c.height);
    EXPECT_EQ(Pixels(*decoded), c.pixels);
  }
}

// Indices are packed from the high bits down: 0xA0 is 1010 0000, so a row of three 1-bit pixels
// reads 1, 0, 1, and 0x21 0x00 at 4 bits reads 2, 1, 0. Each row is padded to four bytes. The same
// stored bytes appear bottom-up and top-down, where only the sign of the height decides which row
// comes out on top.
TEST(BitmapDecoder, DrawsPalettePicturesOfEveryHeaderAndDepth) {
  // In the RLE8 case the stream draws index 3, ends the line, moves one pixel right, draws index 2
  // and stops. The bottom row becomes 3, 0, 0 and the top row 0, 2, 0, the zeros being pixels it
  // never touched.
  ExpectPictures({
      {"the core header, 1 bit, entries of three bytes",
       {.headerSize = 12, .width = 3, .bits = 1, .palette = {kP0, kP1}, .pixels = {0xA0, 0, 0, 0}},
       3,
       1,
       {kP1, kP0, kP1}},
      {"1 bit, a palette of one entry",
       {.width = 2, .bits = 1, .coloursUsed = 1, .palette = {kP2}, .pixels = {0, 0, 0, 0}},
       2,
       1,
       {kP2, kP2}},
      {"4 bits, a palette of three, an odd width",
       {.width = 3,
        .bits = 4,
        .coloursUsed = 3,
        .palette = {kP0, kP1, kP2},
        .pixels = {0x21, 0x00, 0, 0}},
       3,
       1,
       {kP2, kP1, kP0}},
      {"8 bits, bottom-up",
       {.width = 2,
        .height = 2,
        .bits = 8,
        .coloursUsed = 4,
        .palette = kPalette,
        .pixels = {3, 0, 0, 0, 1, 2, 0, 0}},
       2,
       2,
       {kP1, kP2, kP3, kP0}},
      {"8 bits, top-down",
       {.width = 2,
        .height = -2,
        .bits = 8,
        .coloursUsed = 4,
        .palette = kPalette,
        .pixels = {3, 0, 0, 0, 1, 2, 0, 0}},
       2,
       2,
       {kP3, kP0, kP1, kP2}},
      {"8 bits behind a 124-byte header, a gap before the pixels and bytes after them",
       {.headerSize = 124,
        .width = 2,
        .bits = 8,
        .coloursUsed = 4,
        .palette = kPalette,
        .pixels = {2, 3, 0, 0, 9, 9, 9},
        .gap = 5},
       2,
       1,
       {kP2, kP3}},
      {"RLE8: pixels the stream skips take the first entry",
       {.width = 3,
        .height = 2,
        .bits = 8,
        .compression = 1,
        .coloursUsed = 4,
        .palette = kPalette,
        .pixels = {1, 3, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1}},
       3,
       2,
       {kP0, kP2, kP0, kP3, kP0, kP0}},
      {"RLE4, top-down",
       {.width = 3,
        .height = -2,
        .bits = 4,
        .compression = 2,
        .coloursUsed = 4,
        .palette = kPalette,
        .pixels = {3, 0x12, 0, 0, 0, 3, 0x30, 0x10, 0, 1}},
       3,
       2,
       {kP1, kP2, kP1, kP3, kP0, kP1}},
  });
}

// A field narrower than eight bits is shifted up with zeros below it, so full five-bit, six-bit
// and four-bit fields give 31 * 8 = 248, 63 * 4 = 252 and 15 * 16 = 240. A wider field loses its
// low bits: ten-bit 0x200 gives 128 and 0x1FF gives 127. Masks count only with compression 3; if
// the first 16-bit case used its masks, 0x7FFF would have a red of 120 instead of 248. A mask of 0
// leaves its colour at 0.
TEST(BitmapDecoder, DrawsDeeperPicturesFromTheirColourFieldsAndIgnoresAlpha) {
  ExpectPictures({
      {"the core header, 24 bits, bottom-up",
       {.headerSize = 12,
        .width = 2,
        .height = 2,
        .pixels = {3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0}},
       2,
       2,
       {{7, 8, 9}, {10, 11, 12}, {1, 2, 3}, {4, 5, 6}}},
      {"24 bits, top-down, behind a 108-byte header",
       {.headerSize = 108, .width = 1, .height = -2, .pixels = {3, 2, 1, 0, 6, 5, 4, 0}},
       1,
       2,
       {{1, 2, 3}, {4, 5, 6}}},
      {"16 bits, five bits a colour shifted up, masks in the header left unused",
       {.headerSize = 124,
        .width = 3,
        .bits = 16,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = Words({0x7FFF, 0x03E0, 0x8001, 0})},
       3,
       1,
       {{248, 248, 248}, {0, 248, 0}, {0, 0, 8}}},
      {"the core header, 16 bits",
       {.headerSize = 12, .width = 2, .bits = 16, .pixels = Words({0x7C00, 0x001F})},
       2,
       1,
       {{248, 0, 0}, {0, 0, 248}}},
      {"16 bits, masks behind a 40-byte header: five, six and five bits",
       {.width = 2,
        .bits = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = Words({0xFFFF, 0x07E0})},
       2,
       1,
       {{248, 252, 248}, {0, 252, 0}}},
      {"16 bits, masks in a 52-byte header",
       {.headerSize = 52,
        .width = 1,
        .bits = 16,
        .compression = 3,
        .masks = {0x000F, 0x00F0, 0x0F00},
        .pixels = Words({0x0A5F, 0})},
       1,
       1,
       {{240, 80, 160}}},
      {"32 bits, alpha bytes ignored",
       {.width = 2, .bits = 32, .pixels = Longs({0x80112233, 0x00445566})},
       2,
       1,
       {{0x11, 0x22, 0x33}, {0x44, 0x55, 0x66}}},
      {"32 bits, red in the lowest byte and an alpha mask, 56-byte header",
       {.headerSize = 56,
        .width = 1,
        .bits = 32,
        .compression = 3,
        .masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
        .pixels = Longs({0x00332211})},
       1,
       1,
       {{0x11, 0x22, 0x33}}},
      {"32 bits, fields of four bits",
       {.width = 2,
        .bits = 32,
        .compression = 3,
        .masks = {0xF00, 0x0F0, 0x00F},
        .pixels = Longs({0xFFF, 0x00A})},
       2,
       1,
       {{240, 240, 240}, {0, 0, 160}}},
      {"32 bits, fields of ten bits keep their eight highest",
       {.headerSize = 124,
        .width = 2,
        .bits = 32,
        .compression = 3,
        .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
        .pixels = Longs({0x3FFFFFFF, 0x20000000 | 0x1FF << 10 | 0x003})},
       2,
       1,
       {{255, 255, 255}, {128, 127, 0}}},
      {"32 bits, one byte for every colour: grey",
       {.width = 1,
        .bits = 32,
        .compression = 3,
        .masks = {0xFF, 0xFF, 0xFF},
        .pixels = Longs({0x12345678})},
       1,
       1,
       {{0x78, 0x78, 0x78}}},
      {"32 bits, no green field",
       {.width = 1,
        .bits = 32,
        .compression = 3,
        .masks = {0xFF0000, 0, 0xFF},
        .pixels = Longs({0x00123456})},
       1,
       1,
       {{0x12, 0, 0x56}}},
  });
}

// What each case does to a valid file of 3 x 2 pixels: 8 bits with a palette of 4 behind a 40-byte
// header, or another kind where the case says.
struct Damage {
  const char* what;
  std::function<void(BmpFile&)> kind;     // the valid file's kind
  std::function<void(FileBytes&)> spoil;  // what then damages its bytes
};

BmpFile EightBits() {
  // The stored rows are 0 1 2 and 1 2 3, each with one byte of padding. The file is 78 bytes:
  // headers up to byte 53, palette from 54 to 69, pixels from 70 to 77. The offsets and cuts in
  // the cases below count on this layout.
  return {.width = 3,
          .height = 2,
          .bits = 8,
          .coloursUsed = 4,
          .palette = kPalette,
          .pixels = StoredRows(8, 3, 2, [](int x, int row) { return (x + row) % 4; })};
}

void Keep(BmpFile&) {}

// The core header has no colour count: its palette has an entry for every index.
void CoreHeader(BmpFile& f) {
  f.headerSize = 12;
  // The reader expects 256 entries of three bytes at 8 bits, so with only four present the pixels
  // would begin inside the palette.
  f.palette.resize(256);
}
void Intact(FileBytes&) {}

// Overwrites in place and does not grow the file, so at + size must lie within it. Four bytes suit
// the offset, width and height of the 40-byte header; the plane count and the core header's sizes
// need 2.
void Set(FileBytes& file, std::size_t at, std::uint32_t value, int size = 4) {
  PutLe(file, at, value, size);
}
// Erased rather than resized down: GCC 12 with the sanitizers cannot see that the size stays above
// the cut, warns of a fill of nearly 2^64 bytes in resize's growing path, and the warning fails
// the build that treats warnings as errors.
void CutLast(FileBytes& file, std::size_t bytes) {
  // The file must hold at least this many bytes, or the iterator would run before its start.
  file.erase(file.end() - static_cast<std::ptrdiff_t>(bytes), file.end());
}

// 4097 x 4096 pixels: one more column than the limit takes. The stream moves down to the last row
// and ends there, so a few bytes make a whole picture.
void RleOverTheLimit(BmpFile& f) {
  f.width = 4097;
  f.height = 4096;
  f.compression = 1;
  f.pixels.clear();
  // A delta moves down at most 255 rows, as its distance is one byte. Sixteen of them cover 4080
  // rows and a seventeenth the remaining 15, which reaches row 4095, the last of 4096.
  for (int down = 0; down < 4095; down += 255) {
    f.pixels.insert(f.pixels.end(),
                    {0, 2, 0, static_cast<std::uint8_t>(std::min(255, 4095 - down))});
  }
  f.pixels.insert(f.pixels.end(), {0, 1});
}

TEST(BitmapDecoder, EveryDamagedOrForeignFileIsNotValid) {
  // The undamaged files must decode first; otherwise the refusals below could come from a fault in
  // the starting file and would prove nothing.
  ASSERT_TRUE(DecodeBitmapFile(EightBits().Bytes()));
  BmpFile core = EightBits();
  CoreHeader(core);
  ASSERT_TRUE(DecodeBitmapFile(core.Bytes()));
  BmpFile atTheLimit = EightBits();
  RleOverTheLimit(atTheLimit);
  // 4096 x 4096 is exactly the limit and is accepted with the same stream, so the refusal at 4097
  // columns comes from the pixel count alone.
  atTheLimit.width = 4096;
  ASSERT_TRUE(DecodeBitmapFile(atTheLimit.Bytes()));
  const auto depth = [](std::uint16_t bits, std::uint32_t compression) {
    // The captures are copies because the returned function outlives the parameters of depth.
    return [=](BmpFile& f) {
      f.bits = bits;
      f.compression = compression;
      // Even at 64 bits a pixel the two rows take only 48 bytes, so no case fails merely for want
      // of pixel data.
      f.pixels.resize(64);
    };
  };
  const Damage cases[] = {
      {"no bytes", Keep, [](FileBytes& b) { b.clear(); }},
      {"the signature alone", Keep, [](FileBytes& b) { b.resize(2); }},
      {"another signature", Keep, [](FileBytes& b) { b[1] = 'A'; }},
      {"cut inside the header", Keep, [](FileBytes& b) { b.resize(40); }},
      {"a header of 16 bytes", Keep, [](FileBytes& b) { Set(b, 14, 16); }},
      {"a header of 41 bytes", [](BmpFile& f) { f.headerSize = 41; }, Intact},
      {"a header of 64 bytes", [](BmpFile& f) { f.headerSize = 64; }, Intact},
      {"a 124-byte header longer than the file", [](BmpFile& f) { f.headerSize = 124; },
       [](FileBytes& b) { b.resize(14 + 100); }},
      {"no colour plane", Keep, [](FileBytes& b) { Set(b, 26, 0, 2); }},
      {"two colour planes", Keep, [](FileBytes& b) { Set(b, 26, 2, 2); }},
      {"2 bits a pixel", depth(2, 0), Intact},
      {"no bits a pixel", depth(0, 0), Intact},
      {"64 bits a pixel", depth(64, 0), Intact},
      {"JPEG inside", depth(24, 4), Intact},
      {"PNG inside", depth(24, 5), Intact},
      {"alpha bit fields", depth(32, 6), Intact},
      {"an unknown compression", depth(8, 7), Intact},
      {"RLE8 at 4 bits", depth(4, 1), Intact},
      {"RLE4 at 8 bits", depth(8, 2), Intact},
      {"bit fields at 8 bits", depth(8, 3), Intact},
      {"bit fields at 24 bits", depth(24, 3), Intact},
      {"no width", Keep, [](FileBytes& b) { Set(b, 18, 0); }},
      {"a negative width", Keep, [](FileBytes& b) { Set(b, 18, static_cast<std::uint32_t>(-3)); }},
      {"no height", Keep, [](FileBytes& b) { Set(b, 22, 0); }},
      {"the most negative height", Keep, [](FileBytes& b) { Set(b, 22, 0x80000000); }},
      {"more pixels than the limit, announced by the header alone", Keep,
       [](FileBytes& b) {
         // Bytes 18 and 22 hold the width and height. The file keeps its 8 bytes of pixels, so the
         // case after next door supplies a complete stream to test the limit by itself.
         Set(b, 18, 4097);
         Set(b, 22, 4096);
       }},
      {"more pixels than the limit, the run-length stream whole", RleOverTheLimit, Intact},
      {"sizes whose product overflows", Keep,
       [](FileBytes& b) {
         // The product is 2^62 - 2^32 + 1, whose low 32 bits are 1: multiplied in 32 bits, this
         // picture would pass for a single pixel.
         Set(b, 18, 0x7FFFFFFF);
         Set(b, 22, 0x7FFFFFFF);
       }},
      {"the core header with no width", CoreHeader, [](FileBytes& b) { Set(b, 18, 0, 2); }},
      {"the core header with no height", CoreHeader, [](FileBytes& b) { Set(b, 20, 0, 2); }},
      {"the palette cut short", Keep, [](FileBytes& b) { b.resize(14 + 40 + 10); }},
      {"the core header's palette cut short", CoreHeader,
       [](FileBytes& b) { b.resize(14 + 12 + 3 * 255); }},
      {"a palette of 257 entries",
       [](BmpFile& f) {
         // The extra entry is really in the file, so the count is what gets refused, not a short
         // palette.
         f.coloursUsed = 257;
         f.palette.resize(257);
       },
       Intact},
      {"pixels beginning inside the palette", Keep, [](FileBytes& b) { Set(b, 10, 14 + 40 + 8); }},
      {"no pixel offset", Keep, [](FileBytes& b) { Set(b, 10, 0); }},
      {"24 bits, pixels beginning inside the header", depth(24, 0),
       [](FileBytes& b) { Set(b, 10, 20); }},
      {"pixels beginning past the end", Keep, [](FileBytes& b) { Set(b, 10, 0xFFFFFFFF); }},
      {"the last byte of the rows missing", Keep, [](FileBytes& b) { b.pop_back(); }},
      {"the last row missing", Keep, [](FileBytes& b) { CutLast(b, 4); }},
      {"a top-down picture's last row missing", [](BmpFile& f) { f.height = -2; },
       [](FileBytes& b) { CutLast(b, 4); }},
      {"32 bits, rows cut short", depth(32, 0), [](FileBytes& b) { CutLast(b, 45); }},
      {"the file ends inside the masks behind the header", depth(32, 3),
       [](FileBytes& b) { b.resize(14 + 40 + 11); }},
      {"a mask with a gap in its bits",
       [](BmpFile& f) {
         f.bits = 32;
         f.compression = 3;
         // 0xA5 is 1010 0101, which is not one unbroken run of bits. The 24 bytes of pixels below
         // are two full rows of three, so only the mask is wrong.
         f.masks = {0xFF0000, 0xFF00, 0xA5};
         f.pixels.resize(24);
       },
       Intact},
      {"a palette index past the palette", Keep, [](FileBytes& b) { b[b.size() - 6] = 4; }},
      {"1 bit, an index past a palette of one",
       [](BmpFile& f) {
         f.bits = 1;
         f.coloursUsed = 1;
         f.palette = {kP0};
         // 0x20 is 0010 0000, so the third pixel has index 1 while the palette holds only entry 0.
         f.pixels = {0x20, 0, 0, 0, 0, 0, 0, 0};
       },
       Intact},
      {"4 bits, an index past a short palette",
       [](BmpFile& f) {
         f.bits = 4;
         // The first stored row reads 0, 1, 5, and 5 is past the four entries. The F in the second
         // row is a fourth nibble, outside the width of 3.
         f.pixels = {0x01, 0x50, 0, 0, 0x00, 0x0F, 0, 0};
       },
       Intact},
      {"RLE8, a run of an index past the palette",
       [](BmpFile& f) {
         f.compression = 1;
         f.pixels = {3, 1, 0, 0, 3, 4, 0, 1};
       },
       Intact},
      {"RLE4, an absolute run with an index past the palette",
       [](BmpFile& f) {
         f.bits = 4;
         f.compression = 2;
         // The second row is an absolute run of three nibbles, 1, 3 and 5, the last of them past
         // the palette.
         f.pixels = {3, 0x12, 0, 0, 0, 3, 0x13, 0x50, 0, 1};
       },
       Intact},
      {"RLE8, a stream cut short",
       [](BmpFile& f) {
         f.compression = 1;
         // Both rows are drawn in full, yet the stream lacks the closing 0, 1 and is refused.
         f.pixels = {3, 1, 0, 0, 3, 2};
       },
       Intact},
      {"RLE8, a delta outside the picture",
       [](BmpFile& f) {
         f.compression = 1;
         // After a run of three the delta moves three further right, to column 6 of a picture 3
         // wide.
         f.pixels = {3, 1, 0, 2, 3, 0, 0, 1};
       },
       Intact},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh file. The kind has to be applied before Bytes(), which
    // computes offsets and sizes from it; the damage comes after, so that nothing is recomputed to
    // match.
    BmpFile file = EightBits();
    c.kind(file);
    FileBytes bytes = file.Bytes();
    c.spoil(bytes);
    EXPECT_FALSE(DecodeBitmapFile(bytes));
  }
}

// Both front ends read a file only so far; a picture must lie wholly in that part of the file.
TEST(BitmapDecoder, LooksOnlyAtTheFirstBytesOfAFile) {
  const FileBytes small = EightBits().Bytes();
  FileBytes followedByMore = small;
  // The filler reaches 100 bytes past the limit, while the size and offsets in the header still
  // describe the small picture.
  followedByMore.resize(static_cast<std::size_t>(kMaxBitmapFileBytes) + 100, 0xEE);
  const std::optional<Bitmap> decoded = DecodeBitmapFile(followedByMore);
  // Without this check two refusals would compare equal below and the test would pass.
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded, DecodeBitmapFile(small));

  BmpFile far = EightBits();
  // Headers, palette and pixels take 14 + 40 + 16 + 8 bytes, so this gap puts the last pixel byte
  // on the last byte that is read.
  far.gap = static_cast<std::uint32_t>(kMaxBitmapFileBytes) - 14 - 40 - 16 - 8;
  EXPECT_TRUE(DecodeBitmapFile(far.Bytes()));
  // One byte more pushes out only the padding of the last row, and that is enough for a refusal.
  far.gap += 1;
  EXPECT_FALSE(DecodeBitmapFile(far.Bytes()));
}

// The built-in pictures come out of the decoder as the art's own reader reads them.
TEST(BitmapDecoder, DrawsTheBuiltInPicturesAsTheArtReaderDoes) {
  // With no embedded files the loop would check nothing and still pass.
  ASSERT_FALSE(EmbeddedArtFiles().empty());
  for (const EmbeddedArtFile& art : EmbeddedArtFiles()) {
    SCOPED_TRACE(std::string(art.name));
    const std::optional<Bitmap> decoded = DecodeBitmapFile(art.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, ReadDib(art.bytes).ToBitmap());
  }
}

}  // namespace
}  // namespace tarvine
