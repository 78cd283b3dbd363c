// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvine::artgen {

namespace {

// Encodes a bitmap as a PNG held in memory. The rows are gathered into one buffer, each behind a
// filter byte, and compressed into a single zlib stream that becomes the only IDAT chunk.
// Compression picks matches greedily and sends them through the fixed Huffman codes to a bit
// writer, which appends to the output vector. Chunks carry a CRC, and the zlib stream ends with
// its own checksum of the uncompressed bytes.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and exit lets a result be passed back in as crc to continue over further
  // data.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : data) {
    // Reducing at each step keeps both sums below 65536, so they fit the two halves of the result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& body) {
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
  // An offset rather than a pointer, since the inserts may move the vector's storage. The length
  // field counts the body alone, but the CRC covers type and body.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  // Huffman codes go most significant bit first.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  // Pads a partly filled byte with zero bits. It must be called once after the last code, or up to
  // seven bits are lost; on a byte boundary it adds nothing.
  void Flush() {
    if (used_ > 0) out_.push_back(byte_);
    byte_ = 0;
    used_ = 0;
  }

 private:
  void Bit(std::uint32_t b) {
    byte_ = static_cast<std::uint8_t>(byte_ | b << used_);
    if (++used_ == 8) Flush();
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t byte_ = 0;
  int used_ = 0;
};

// The fixed deflate code: 0 to 143 take 8 bits, 144 to 255 take 9, 256 to 279 take 7 and the rest
// 8. Symbol 255, for instance, is 0x190 + 111 = 0x1FF.
void FixedLiteral(BitWriter& w, int symbol) {
  if (symbol < 144) {
    w.Code(static_cast<std::uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    w.Code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    w.Code(static_cast<std::uint32_t>(symbol - 256), 7);
  } else {
    w.Code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
  }
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
// Length 258 has a code of its own without extra bits, which is why the last entry drops back to
// 0.
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32768;

template <std::size_t N>
int CodeIndex(const std::array<int, N>& bases, int value) {
  int i = 0;
  while (i + 1 < static_cast<int>(N) && bases[static_cast<std::size_t>(i) + 1] <= value) ++i;
  return i;
}

// Length 20 has base 19 at index 12, so it is sent as symbol 269 and a 1 in two extra bits.
// Distance 166 has base 129 at index 14, with 37 in six extra bits.
void Match(BitWriter& w, int length, int distance) {
  const int l = CodeIndex(kLengthBase, length);
  FixedLiteral(w, 257 + l);
  w.Bits(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(l)]),
         kLengthExtra[static_cast<std::size_t>(l)]);
  const int d = CodeIndex(kDistanceBase, distance);
  w.Code(static_cast<std::uint32_t>(d), 5);
  w.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[static_cast<std::size_t>(d)]),
         kDistanceExtra[static_cast<std::size_t>(d)]);
}

// One fixed-Huffman block whose matches copy the pixel to the left or the row above: enough for
// pictures of flat colour enlarged by whole pixels.
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw, int rowBytes) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  BitWriter w(out);
  w.Bits(1, 1);  // the last block
  w.Bits(1, 2);  // fixed Huffman codes
  const int size = static_cast<int>(raw.size());
  int at = 0;
  while (at < size) {
    int bestLength = 0;
    int bestDistance = 0;
    for (const int distance : {3, rowBytes}) {
      if (distance > at || distance > kMaxDistance) continue;
      int length = 0;
      while (length < kMaxMatch && at + length < size &&
             raw[static_cast<std::size_t>(at) + length] ==
                 raw[static_cast<std::size_t>(at + length - distance)]) {
        ++length;
      }
      if (length > bestLength) {
        bestLength = length;
        bestDistance = distance;
      }
    }
    if (bestLength >= 3) {
      Match(w, bestLength, bestDistance);
      at += bestLength;
    } else {
      FixedLiteral(w, raw[static_cast<std::size_t>(at++)]);
    }
  }
  FixedLiteral(w, 256);
  w.Flush();
  PutBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, no interlace
  PutChunk(out, "IHDR", header);

  std::vector<std::uint8_t> raw;
  const auto line = static_cast<std::size_t>(image.Width()) * 3;
  raw.reserve((line + 1) * static_cast<std::size_t>(image.Height()));
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb pixel = image.Pixel(x, y);
      raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b});
    }
  }
  PutChunk(out, "IDAT", Zlib(raw, static_cast<int>(line) + 1));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace tarvine::artgen
