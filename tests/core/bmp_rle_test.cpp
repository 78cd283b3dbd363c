// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/art/bmp_rle.h"

#include <gtest/gtest.h>

#include "rle_bitmaps.h"

namespace tarvine::inline core {
namespace {

// The picture the stream draws, its indices 0 at first.
PaletteImage Picture(const DibHeader& header) {
  PaletteImage image;
  image.Width = static_cast<int>(header.Width);
  // A negative height marks top-down rows; the image needs only the number of rows.
  image.Height = static_cast<int>(header.Height < 0 ? -header.Height : header.Height);
  image.Indices.assign(static_cast<std::size_t>(image.Width * image.Height), 0);
  return image;
}

bool Intact(const std::vector<std::uint8_t>& file) {
  // False covers three outcomes: no readable header, a picture that is not run-length encoded, and
  // a stream that fails to draw. The cases below therefore change one thing at a time in a file
  // known to be whole.
  const std::optional<DibHeader> header = ReadDibHeader(file);
  if (!header || !IsRunLengthEncoded(*header)) return false;
  PaletteImage image = Picture(*header);
  return DrawRunLengthStream(*header, file, image);
}

// The indices drawn, top row first.
std::vector<std::uint8_t> Drawn(const std::vector<std::uint8_t>& file) {
  // The header is dereferenced unchecked, so the file must have a readable one.
  const DibHeader header = *ReadDibHeader(file);
  PaletteImage image = Picture(header);
  // ASSERT_TRUE would not compile here because it returns without a value. A failed stream is
  // reported and the indices drawn so far are still compared.
  EXPECT_TRUE(DrawRunLengthStream(header, file, image));
  return image.Indices;
}

// The picture is 4 x 3; each stream draws its rows from the first the file stores.
TEST(RunLengthStream, IsWholeOnlyWhenItDrawsThePictureInsideItsEdges) {
  // A pair is a count and an index. A count of 0 starts an escape: 0, 0 ends the line, 0, 1 ends
  // the bitmap, 0, 2 is followed by a move right and a move down, and 0 with 3 or more copies that
  // many indices, padded to a word.
  struct Case {
    const char* what;
    int bits;
    RleStream stream;
    bool intact;
  };
  // A stream is whole once it has reached the last row and then ends; rows need not be filled, so
  // a bare move down two rows followed by the end passes. One end of line after the last row is
  // accepted, but a second one, or a run there, is not.
  const Case cases[] = {
      {"three rows, the last ended by the end of the bitmap",
       8,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       true},
      {"an end of line after the last row, then the end",
       8,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0, 0, 1},
       true},
      {"an absolute run of three, padded to a word",
       8,
       {0, 3, 7, 8, 9, 0, 1, 5, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       true},
      {"a delta over pixels the stream leaves alone",
       8,
       {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 4, 3, 0, 1},
       true},
      {"a delta to the last row, then the end", 8, {0, 2, 0, 2, 0, 1}, true},
      {"cut short before its end", 8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3}, false},
      {"cut inside an escape", 8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0}, false},
      {"cut inside an absolute run", 8, {4, 1, 0, 0, 4, 2, 0, 0, 0, 3, 7, 8}, false},
      {"cut inside a delta", 8, {0, 2, 1}, false},
      {"no stream at all", 8, {}, false},
      {"ended before the last row", 8, {4, 1, 0, 0, 4, 2, 0, 1}, false},
      {"a run past the right edge", 8, {5, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1}, false},
      {"an absolute run past the right edge",
       8,
       {2, 1, 0, 3, 7, 8, 9, 0, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       false},
      {"a delta past the right edge", 8, {2, 1, 0, 2, 2, 0, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1}, false},
      {"a delta past the last row", 8, {4, 1, 0, 2, 0, 3, 0, 1}, false},
      {"a run after the last row", 8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0, 1, 1, 0, 1}, false},
      {"an end of line past the last row",
       8,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0, 0, 0, 0, 1},
       false},
      {"4 bits: an absolute run of three indices in two bytes",
       4,
       {4, 0x12, 0, 0, 0, 3, 0x12, 0x30, 1, 0x40, 0, 0, 4, 0x56, 0, 1},
       true},
      {"4 bits: an absolute run past the right edge",
       4,
       {2, 0x11, 0, 3, 0x12, 0x30, 0, 0, 4, 0x34, 0, 0, 4, 0x56, 0, 1},
       false},
      {"4 bits: cut short", 4, {4, 0x12, 0, 0, 4, 0x34, 0, 0, 4, 0x56}, false},
      {"4 bits: cut inside an absolute run", 4, {4, 0x12, 0, 0, 0, 4, 0x12}, false},
      {"4 bits: a delta past the right edge", 4, {0, 2, 4, 0, 0, 1}, false},
      {"4 bits: a delta past the last row", 4, {0, 2, 0, 5, 0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Intact(RleBitmap(c.bits, c.stream)), c.intact);
  }
}

// Rows go from the bottom up unless the height is negative; in RLE4 the high nibble comes first;
// what the stream skips keeps index 0.
TEST(RunLengthStream, DrawsEachPixelWhereTheStreamPutsIt) {
  // These cases compare the indices themselves, which Intact does not look at. The height is part
  // of each case because its sign decides which row the first stored one becomes.
  struct Case {
    const char* what;
    int bits, height;
    RleStream stream;
    std::vector<std::uint8_t> indices;  // the top row first
  };
  // In the absolute run 7, 8, 9 the next byte, 0, is padding. A reader that did not skip it would
  // take the 0, 1 that follows for the end of the bitmap. In the last case the delta goes from
  // column 2 of the bottom row to column 3 of the middle one, where a single 2 is drawn.
  const Case cases[] = {
      {"8 bits, bottom-up",
       8,
       3,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       {3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}},
      {"8 bits, top-down",
       8,
       -3,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
      {"8 bits, an absolute run padded to a word",
       8,
       3,
       {0, 3, 7, 8, 9, 0, 1, 5, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       {3, 3, 3, 3, 2, 2, 2, 2, 7, 8, 9, 5}},
      {"4 bits, runs of two indices in turn and an absolute run",
       4,
       3,
       {4, 0x12, 0, 0, 0, 3, 0x34, 0x50, 1, 0x60, 0, 0, 4, 0x78, 0, 1},
       {7, 8, 7, 8, 3, 4, 5, 6, 1, 2, 1, 2}},
      {"4 bits, top-down",
       4,
       -3,
       {4, 0x12, 0, 0, 4, 0x34, 0, 0, 4, 0x56, 0, 1},
       {1, 2, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6}},
      {"a delta, an early end of line and an early end of the bitmap skip pixels",
       8,
       3,
       {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 2, 3, 0, 1},
       {3, 3, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Drawn(RleBitmap(c.bits, c.stream, c.height)), c.indices);
  }
}

TEST(RunLengthStream, ADepthThatIsNotTheEncodingsOrAStreamPastTheEndIsNotWhole) {
  // Neither an absolute run nor a delta occurs here, so these bytes form a complete 4 x 3 stream
  // in RLE4 as well as RLE8. That leaves the changed depth as the reason for refusal.
  const RleStream whole{4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1};
  ASSERT_TRUE(Intact(RleBitmap(8, whole)));
  std::vector<std::uint8_t> rle8AtFourBits = RleBitmap(8, whole);
  // Byte 28 is the low byte of the bit count; the compression field at 30 keeps its value, so the
  // two now disagree.
  rle8AtFourBits[28] = 4;
  EXPECT_FALSE(Intact(rle8AtFourBits));
  std::vector<std::uint8_t> rle4AtEightBits = RleBitmap(4, whole);
  rle4AtEightBits[28] = 8;
  EXPECT_FALSE(Intact(rle4AtEightBits));
  std::vector<std::uint8_t> pixelsPastTheEnd = RleBitmap(8, whole);
  // This is the second byte of the pixel offset, which becomes at least 0x1000 = 4096, beyond the
  // end of this small file.
  pixelsPastTheEnd[11] = 0x10;
  EXPECT_FALSE(Intact(pixelsPastTheEnd));
}

// The stream check finds its picture through the reader's header, top-down rows included.
TEST(RunLengthStream, TakesItsPictureFromTheBitmapsHeader) {
  const std::vector<std::uint8_t> info = RleBitmap(4, {}, -3);
  const std::optional<DibHeader> fromInfo = ReadDibHeader(info);
  ASSERT_TRUE(fromInfo);
  // 14 + 40 bytes of headers and 16 palette entries of 4 bytes make 118.
  EXPECT_EQ(fromInfo->PixelOffset, 118u);
  EXPECT_EQ(fromInfo->Width, 4);
  EXPECT_EQ(fromInfo->Height, -3);
  EXPECT_EQ(fromInfo->BitsPerPixel, 4);
  EXPECT_EQ(fromInfo->Compression, kCompressionRle4);
  EXPECT_TRUE(IsRunLengthEncoded(*fromInfo));

  // The buffer ends with the header. ReadDibHeader still returns the offset 32 set below, so a
  // header that reads well does not promise that the pixels are in the file.
  std::vector<std::uint8_t> core(14 + 12, 0);
  core[10] = 26 + 6;
  core[14] = 12;
  // The bytes 34 12 read as 0x1234, which would come out as 0x3412 in the wrong byte order.
  core[18] = 0x34;
  core[19] = 0x12;
  // Read as a signed number this would be -1, a top-down picture of one row, instead of 65535
  // rows.
  core[20] = 0xFF;
  core[21] = 0xFF;  // unsigned in this header
  core[24] = 24;
  const std::optional<DibHeader> fromCore = ReadDibHeader(core);
  ASSERT_TRUE(fromCore);
  EXPECT_EQ(fromCore->PixelOffset, 32u);
  EXPECT_EQ(fromCore->Width, 0x1234);
  EXPECT_EQ(fromCore->Height, 0xFFFF);
  EXPECT_EQ(fromCore->BitsPerPixel, 24);
  // The core header has no compression field, so its pictures must not be taken for run-length
  // ones.
  EXPECT_FALSE(IsRunLengthEncoded(*fromCore));
}

}  // namespace
}  // namespace tarvine::inline core
