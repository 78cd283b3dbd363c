// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QImage>
#include <cstdint>

#include "../core/rle_bitmaps.h"
#include "core/art/bmp_decode.h"
#include "core/files/disk_storage.h"
#include "core/files/memory_storage.h"
#include "deck_fixture.h"

namespace tarvine::ui {
namespace {

// Checks the bitmap loader on files made in memory or in a temporary directory. Saved lets Qt
// write ordinary bitmaps, while MonoBmp sets the header fields itself; PutLe writes one such
// field, lowest byte first, over bytes that must already be there. Decode gives the bytes a
// fitting name, so that only the contents decide; the last test keeps the contents and varies the
// name. A load is expected to end in a picture with an empty error, or in no picture and a
// message.
void PutLe(QByteArray& bytes, int offset, std::uint32_t value, int size) {
  // For 0x7FFFFFF0 in four bytes this stores F0 FF FF 7F; the shift is done before the mask.
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A two-colour bitmap file, black and white, whose first stored row is white and the rest black.
// A negative height stores the rows top-down.
QByteArray MonoBmp(int width, int height) {
  const int rows = height < 0 ? -height : height;
  // A row takes whole groups of four bytes: 5 pixels need 4 bytes and 4097 need 516.
  const int stride = (width + 31) / 32 * 4;
  const int pixelsAt = 14 + 40 + 8;
  // The zeros already give an uncompressed file, a black palette entry 0 and black rows, so only
  // the other fields are set.
  QByteArray bytes(pixelsAt + stride * rows, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLe(bytes, 10, pixelsAt, 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, static_cast<std::uint32_t>(width), 4);
  // A negative height goes in as two's complement: -3 becomes 0xFFFFFFFD.
  PutLe(bytes, 22, static_cast<std::uint32_t>(height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, 1, 2);
  PutLe(bytes, 58, 0xFFFFFF, 4);  // palette entry 1: white
  for (int i = 0; i < stride; ++i) bytes[pixelsAt + i] = static_cast<char>(0xFF);
  return bytes;
}

// The bytes loaded as a chosen card back is, from a file named as a bitmap.
core::LoadedPicture Decode(const QByteArray& bytes) {
  MemoryStorage storage;
  storage.pictures["back.bmp"].assign(bytes.begin(), bytes.end());
  BitmapFileDecoder decoder;
  return LoadPicture(storage, decoder, "back.bmp");
}

QByteArray Saved(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

void ExpectSamePixels(const Bitmap& bitmap, const QImage& image) {
  ASSERT_EQ(bitmap.Width(), image.width());
  ASSERT_EQ(bitmap.Height(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      ASSERT_EQ(bitmap.Pixel(x, y),
                (Rgb{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                     static_cast<std::uint8_t>(qBlue(rgb))}))
          << x << ", " << y;
    }
  }
}

TEST(BmpLoader, DecodesTrueColourAndPalettePicturesPixelForPixel) {
  // Both widths leave padding at the row's end: 13 pixels of three bytes take 39 of 40 bytes, 9
  // palette indexes take 9 of 12.
  const QImage picture = BlockPicture(13, 7);
  QImage palette(9, 5, QImage::Format_Indexed8);
  palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 128), qRgb(10, 200, 30)});
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) palette.setPixel(x, y, static_cast<uint>((x + y) % 3));
  }
  for (const QImage& image : {picture, palette}) {
    const core::LoadedPicture loaded = Decode(Saved(image));
    ASSERT_TRUE(loaded.Picture) << loaded.Error;
    ExpectSamePixels(*loaded.Picture, image);
  }
}

TEST(BmpLoader, ReadsRowsBottomUpOrTopDownAsTheHeaderSays) {
  struct Case {
    int height;
    int whiteRow;
  };
  // The white row is stored first, so it is the bottom one, 2, for height 3 and the top one, 0,
  // for -3.
  for (const Case c : {Case{3, 2}, Case{-3, 0}}) {
    SCOPED_TRACE(c.height);
    const core::LoadedPicture loaded = Decode(MonoBmp(5, c.height));
    ASSERT_TRUE(loaded.Picture);
    ASSERT_EQ(loaded.Picture->Height(), 3);
    for (int y = 0; y < 3; ++y) {
      EXPECT_EQ(loaded.Picture->Pixel(4, y), y == c.whiteRow ? clWhite : clBlack) << y;
    }
  }
}

// 4096 x 4096 pixels of four bytes are exactly 64 MiB.
TEST(BmpLoader, TakesPicturesUpTo64MiBDecoded) {
  struct Case {
    int width, height;
    bool taken;
  };
  // The limit counts decoded pixels, not file bytes: the file for 4096 x 4096 takes little more
  // than 2 MiB. The refused sizes are just over it, 1 x 16777217 by a single pixel of four bytes,
  // and a negative height counts by its magnitude.
  const Case cases[] = {
      {4096, 4096, true}, {4097, 4096, false}, {4096, -4097, false}, {1, 16777217, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const core::LoadedPicture loaded = Decode(MonoBmp(c.width, c.height));
    EXPECT_EQ(loaded.Picture.has_value(), c.taken);
    EXPECT_EQ(loaded.Error, c.taken ? "" : "Bitmap image is not valid");
  }
}

TEST(BmpLoader, DamagedOrForeignBytesAreNotAValidBitmap) {
  const QByteArray whole = Saved(BlockPicture(20, 20));
  QByteArray badPixelOffset = whole;
  PutLe(badPixelOffset, 10, 0x7FFFFFF0, 4);
  QByteArray badDepth = whole;
  PutLe(badDepth, 28, 7, 2);
  // Cut at 14 the file keeps its file header, at 54 both headers without a pixel, and at 200 two
  // rows of 60 bytes and part of a third. The last case is whole but for its two signature
  // letters.
  const QByteArray cases[] = {
      {},
      QByteArray("just some text, not a picture"),
      whole.left(14),
      whole.left(54),
      whole.left(200),
      badPixelOffset,
      badDepth,
      Saved(BlockPicture(4, 4)).replace(0, 2, "PK"),
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    const core::LoadedPicture loaded = Decode(bytes);
    EXPECT_FALSE(loaded.Picture);
    EXPECT_EQ(loaded.Error, "Bitmap image is not valid");
  }
}

QByteArray ToBytes(const std::vector<std::uint8_t>& file) {
  return QByteArray(reinterpret_cast<const char*>(file.data()),
                    static_cast<qsizetype>(file.size()));
}

// Qt's reader draws these with rows or pixels left undefined; only a whole stream is a picture.
TEST(BmpLoader, ARunLengthFileIsAPictureOnlyWhenItsStreamIsWhole) {
  struct Case {
    const char* what;
    int bits;
    RleStream stream;
    bool valid;
  };
  // In these streams a count and a value make a run, 0 0 ends a row, 0 1 ends the picture, and 0 2
  // moves right and up by the next two bytes. The deltas go 9 pixels right or 7 rows up, out of
  // the small picture.
  const Case cases[] = {
      {"8 bits, whole", 8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1}, true},
      {"4 bits, whole", 4, {4, 0x11, 0, 0, 4, 0x22, 0, 0, 4, 0x33, 0, 1}, true},
      {"8 bits, cut short", 8, {4, 1, 0, 0, 4, 2}, false},
      {"8 bits, a delta outside", 8, {4, 1, 0, 0, 0, 2, 9, 0, 4, 3, 0, 1}, false},
      {"4 bits, cut short", 4, {4, 0x11, 0, 0}, false},
      {"4 bits, a delta outside", 4, {4, 0x11, 0, 2, 0, 7, 0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const core::LoadedPicture loaded = Decode(ToBytes(RleBitmap(c.bits, c.stream)));
    EXPECT_EQ(loaded.Error, c.valid ? "" : "Bitmap image is not valid");
    EXPECT_EQ(loaded.Picture.has_value(), c.valid);
    if (!c.valid || !loaded.Picture) continue;
    // The first row stored is the bottom one; palette entry i is the grey 16 i.
    for (int y = 0; y < kRleHeight; ++y) {
      // The bottom row holds entry 1 and so is grey 16; the top one holds entry 3 and is grey 48.
      const auto grey = static_cast<std::uint8_t>(16 * (kRleHeight - y));
      EXPECT_EQ(loaded.Picture->Pixel(kRleWidth - 1, y), (Rgb{grey, grey, grey})) << y;
    }
  }
}

TEST(BmpLoader, AFileMustBeNamedAsABitmap) {
  CurrentDirectory cwd;
  const QByteArray bitmap = Saved(BlockPicture(4, 4));
  struct Case {
    const char* name;
    const char* error;  // empty: loaded
  };
  // All files hold the same good bitmap, so the name alone decides. "back.xbmp" shows that ending
  // in the right three letters is not enough.
  const Case cases[] = {
      {"back.bmp", ""},
      {"BACK.BmP", ""},
      {"BACKBMP", "Unknown picture file extension (.)"},
      {"back.xbmp", "Unknown picture file extension (.)"},
      {"back.png", "Unknown picture file extension (.png)"},
  };
  DiskStorage disk;
  BitmapFileDecoder decoder;
  const auto load = [&](const char* name) {
    return LoadPicture(disk, decoder,
                       QFile::encodeName(cwd.Path(QString::fromUtf8(name))).toStdString());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(QString::fromUtf8(c.name), bitmap);
    const core::LoadedPicture loaded = load(c.name);
    EXPECT_EQ(loaded.Error, c.error);
    EXPECT_EQ(loaded.Picture.has_value(), *c.error == '\0');
  }
  EXPECT_EQ(load("gone.bmp").Error, "Bitmap image is not valid");
}

}  // namespace
}  // namespace tarvine::ui
