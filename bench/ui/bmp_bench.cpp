// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a card back of 1024 x 768 pixels, stored at 24 bits and as an 8-bit run-length
// stream: by the core's decoder, which both front ends use, beside Qt's reader, which the desktop
// used before it (alone, and with the conversion to 24-bit pixels the game then needed).

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "../../tests/core/bmp_files.h"
#include "core/art/bmp_decode.h"

namespace tarvine {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Diagonal bands, and noise in the middle: long runs and absolute runs both.
std::uint8_t BackIndex(int x, int y, std::mt19937& random) {
  const bool noisy = x > kWidth / 3 && x < 2 * kWidth / 3 && y > kHeight / 3 && y < 2 * kHeight / 3;
  return static_cast<std::uint8_t>(noisy ? random() % 256 : (x + y) / 24 % 16);
}

// One row as runs of equal indices, and what lies between runs of three as absolute runs.
void EncodeRow(const std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& stream) {
  std::size_t x = 0;
  while (x < row.size()) {
    std::size_t same = 1;
    while (x + same < row.size() && same < 255 && row[x + same] == row[x]) ++same;
    if (same >= 3 || row.size() - x < 3) {
      stream.insert(stream.end(), {static_cast<std::uint8_t>(same), row[x]});
      x += same;
      continue;
    }
    std::size_t literal = 0;
    while (x + literal < row.size() && literal < 255 &&
           !(x + literal + 2 < row.size() && row[x + literal] == row[x + literal + 1] &&
             row[x + literal] == row[x + literal + 2])) {
      ++literal;
    }
    literal = std::max<std::size_t>(literal, 3);
    literal = std::min(literal, row.size() - x);
    stream.insert(stream.end(), {0, static_cast<std::uint8_t>(literal)});
    stream.insert(stream.end(), row.begin() + static_cast<std::ptrdiff_t>(x),
                  row.begin() + static_cast<std::ptrdiff_t>(x + literal));
    if (literal % 2 == 1) stream.push_back(0);
    x += literal;
  }
  stream.insert(stream.end(), {0, 0});
}

FileBytes TrueColourBack() {
  std::mt19937 random(7);
  BmpFile file{.width = kWidth, .height = kHeight, .bits = 24};
  file.pixels = StoredRows(24, kWidth, kHeight, [&](int x, int row) {
    return static_cast<std::uint32_t>(x * 255 / kWidth) << 16 |
           static_cast<std::uint32_t>(row * 255 / kHeight) << 8 | (random() & 0x3F);
  });
  return file.Bytes();
}

FileBytes RunLengthBack() {
  std::mt19937 random(7);
  BmpFile file{.width = kWidth, .height = kHeight, .bits = 8, .compression = 1};
  for (int i = 0; i < 256; ++i) {
    file.palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                            static_cast<std::uint8_t>(i * 7)});
  }
  std::vector<std::uint8_t> row(kWidth);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) row[static_cast<std::size_t>(x)] = BackIndex(x, y, random);
    EncodeRow(row, file.pixels);
  }
  file.pixels.insert(file.pixels.end(), {0, 1});
  return file.Bytes();
}

const FileBytes& Back(int which) {
  static const FileBytes trueColour = TrueColourBack();
  static const FileBytes runLength = RunLengthBack();
  return which == 0 ? trueColour : runLength;
}

void BM_CoreDecoder(benchmark::State& state) {
  const FileBytes& file = Back(static_cast<int>(state.range(0)));
  if (!DecodeBitmapFile(file)) state.SkipWithError("not decoded");
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBitmapFile(file));
}

QImage QtRead(const FileBytes& file) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                             static_cast<qsizetype>(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QByteArrayLiteral("bmp"));
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void BM_QtReader(benchmark::State& state) {
  const FileBytes& file = Back(static_cast<int>(state.range(0)));
  if (QtRead(file).isNull()) state.SkipWithError("not decoded");
  for (auto _ : state) benchmark::DoNotOptimize(QtRead(file));
}

void BM_QtReaderTo24Bits(benchmark::State& state) {
  const FileBytes& file = Back(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(QtRead(file).convertToFormat(QImage::Format_RGB888));
  }
}

// Argument 0: 24 bits, uncompressed; 1: 8 bits, run-length encoded.
BENCHMARK(BM_CoreDecoder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtReader)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtReaderTo24Bits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvine
