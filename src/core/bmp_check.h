// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks on a bitmap file of any kind, such as the player chooses for the card back, made before
// a decoder that takes damaged pixel data and leaves what it never reached undefined.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tarvine {

// What a bitmap file's headers say of its pixels.
struct BitmapLayout {
  std::uint32_t PixelsAt = 0;  // where the pixel data starts in the file
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // negative for rows stored top-down
  int BitsPerPixel = 0;
  std::uint32_t Compression = 0;
};

inline constexpr std::uint32_t kCompressionRle8 = 1;
inline constexpr std::uint32_t kCompressionRle4 = 2;

// The headers read from the first kBitmapLayoutBytes of a file, the old core header included;
// nothing when the file is shorter than its headers' fields.
inline constexpr std::size_t kBitmapLayoutBytes = 34;
std::optional<BitmapLayout> ReadBitmapLayout(std::span<const std::uint8_t> head);

bool IsRunLengthEncoded(const BitmapLayout& layout);

// Whether a run-length-encoded file's pixel stream (RLE8 for 8 bits a pixel, RLE4 for 4) draws
// the whole picture: it reaches the last row and ends in an end-of-bitmap escape, and no run and
// no delta escape moves outside the picture. A stream cut short, one that ends early and one
// that meets any other kind of pixel depth are not whole.
bool RunLengthStreamIntact(const BitmapLayout& layout, std::span<const std::uint8_t> file);

}  // namespace tarvine
