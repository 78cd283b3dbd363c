// SPDX-License-Identifier: GPL-3.0-or-later
// The core's bitmap decoder against Qt's reader, which decoded the card backs before it: many
// valid files of every kind the decoder takes, made at random, each drawn by both, pixel for pixel.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../core/bmp_files.h"
#include "core/art/bmp_decode.h"

namespace tarvine {
namespace {

struct Kind {
  std::uint32_t headerSize;
  std::uint16_t bits;
  std::uint32_t compression;
};

std::vector<Kind> EveryKind() {
  std::vector<Kind> kinds;
  for (const int bits : {1, 4, 8, 16, 24, 32}) {
    kinds.push_back({12, static_cast<std::uint16_t>(bits), 0});
  }
  const Kind storages[] = {{0, 1, 0},  {0, 4, 0},  {0, 8, 0},  {0, 4, 2},  {0, 8, 1},
                           {0, 16, 0}, {0, 16, 3}, {0, 24, 0}, {0, 32, 0}, {0, 32, 3}};
  for (const std::uint32_t headerSize : {40, 52, 56, 108, 124}) {
    for (Kind kind : storages) {
      kind.headerSize = headerSize;
      kinds.push_back(kind);
    }
  }
  return kinds;
}

std::string Describe(const BmpFile& f) {
  return "header " + std::to_string(f.headerSize) + ", " + std::to_string(f.bits) +
         " bits, compression " + std::to_string(f.compression) + ", " + std::to_string(f.width) +
         " x " + std::to_string(f.height) + ", palette " + std::to_string(f.palette.size()) +
         ", gap " + std::to_string(f.gap);
}

class RandomBitmaps {
 public:
  explicit RandomBitmaps(std::uint32_t seed) : random_(seed) {}

  BmpFile Make(const Kind& kind) {
    BmpFile f;
    f.headerSize = kind.headerSize;
    f.bits = kind.bits;
    f.compression = kind.compression;
    // Now and then wider than the longest run of a run-length stream.
    f.width = Between(0, 9) == 0 ? Between(256, 600) : Between(1, 37);
    const int rows = Between(1, 29);
    // The core header's height is unsigned: its rows are always bottom-up.
    f.height = kind.headerSize != 12 && Chance() ? -rows : rows;
    f.gap = Chance() ? 0 : static_cast<std::uint32_t>(Between(1, 6));
    if (f.bits <= 8) {
      MakePalette(f);
    } else if (f.compression == 3 || f.headerSize >= 52) {
      // Masks in a header are there whatever the compression; only bit fields use them.
      for (std::size_t i = 0; i < 4; ++i) f.masks[i] = Mask(f.bits);
    }
    const int colours = static_cast<int>(f.palette.size());
    if (f.compression == 1 || f.compression == 2) {
      f.pixels = Stream(f.compression == 2, f.width, rows, colours);
    } else {
      f.pixels = StoredRows(f.bits, f.width, rows, [&](int, int) {
        return f.bits <= 8 ? static_cast<std::uint32_t>(Between(0, colours - 1)) : Word();
      });
    }
    for (int junk = Between(0, 3); junk > 0; --junk) f.pixels.push_back(Byte());
    return f;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance() { return Between(0, 1) == 1; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Between(0, 255)); }
  std::uint32_t Word() { return static_cast<std::uint32_t>(random_()); }

  // The core header's palette has an entry for every index; an info header's may be shorter
  // than the depth allows, or say nothing of its length.
  void MakePalette(BmpFile& f) {
    const int indices = 1 << f.bits;
    const int entries = f.headerSize == 12 || Chance() ? indices : Between(1, indices);
    f.coloursUsed = entries == indices && Chance() ? 0 : static_cast<std::uint32_t>(entries);
    for (int i = 0; i < entries; ++i) f.palette.push_back({Byte(), Byte(), Byte()});
  }

  // One unbroken run of up to eight bits anywhere in the pixel, now and then none, and free to
  // overlap the other colours' fields.
  std::uint32_t Mask(int bits) {
    const int width = Between(0, 8);
    if (width == 0) return 0;
    const int shift = Between(0, bits - width);
    return ((std::uint32_t{1} << width) - 1) << shift;
  }

  // A run-length stream that draws every pixel of every row, in runs of one index (RLE8) or of
  // two indices in turn (RLE4) and in absolute runs, each row closed by an end of line and the
  // last by an end of the bitmap, or both.
  std::vector<std::uint8_t> Stream(bool rle4, int width, int rows, int colours) {
    const auto index = [&] { return static_cast<std::uint8_t>(Between(0, colours - 1)); };
    const auto pair = [&] {
      return rle4 ? static_cast<std::uint8_t>(index() << 4 | index()) : index();
    };
    std::vector<std::uint8_t> stream;
    for (int row = 0; row < rows; ++row) {
      for (int x = 0; x < width;) {
        const int left = width - x;
        if (left >= 3 && Chance()) {
          const int count = Between(3, std::min(left, 255));
          stream.insert(stream.end(), {0, static_cast<std::uint8_t>(count)});
          int bytes = rle4 ? (count + 1) / 2 : count;
          for (int i = 0; i < bytes; ++i) stream.push_back(pair());
          if (bytes % 2 == 1) stream.push_back(0);
          x += count;
        } else {
          const int count = Between(1, std::min(left, 255));
          stream.insert(stream.end(), {static_cast<std::uint8_t>(count), pair()});
          x += count;
        }
      }
      if (row < rows - 1 || Chance()) stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
  }

  std::mt19937 random_;
};

QImage ReadByQt(const FileBytes& bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QByteArrayLiteral("bmp"));
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// Qt's reader refuses the 52 and 56-byte headers; the same masks and pixels behind a 108-byte
// header are what it draws of them.
QImage QtPicture(BmpFile file) {
  if (file.headerSize == 52 || file.headerSize == 56) file.headerSize = 108;
  return ReadByQt(file.Bytes());
}

// Where the two differ first, or nothing.
std::string FirstDifference(const Bitmap& core, const QImage& qt) {
  if (core.Width() != qt.width() || core.Height() != qt.height()) {
    return "size " + std::to_string(core.Width()) + " x " + std::to_string(core.Height()) +
           ", Qt's " + std::to_string(qt.width()) + " x " + std::to_string(qt.height());
  }
  for (int y = 0; y < qt.height(); ++y) {
    for (int x = 0; x < qt.width(); ++x) {
      const QRgb q = qt.pixel(x, y);
      const Rgb c = core.Pixel(x, y);
      if (c.r != qRed(q) || c.g != qGreen(q) || c.b != qBlue(q)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return {};
}

TEST(BitmapDecoderAgainstQt, DrawsEveryGeneratedFileAsQtsReaderDoes) {
  constexpr int kFilesPerKind = 100;
  RandomBitmaps random(20240611);
  for (const Kind& kind : EveryKind()) {
    for (int i = 0; i < kFilesPerKind; ++i) {
      const BmpFile file = random.Make(kind);
      SCOPED_TRACE(Describe(file));
      const std::optional<Bitmap> core = DecodeBitmapFile(file.Bytes());
      ASSERT_TRUE(core);
      const QImage qt = QtPicture(file);
      ASSERT_FALSE(qt.isNull());
      ASSERT_EQ(FirstDifference(*core, qt), "");
    }
  }
}

}  // namespace
}  // namespace tarvine
