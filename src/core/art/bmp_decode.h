// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decoder of the bitmap files a player chooses for the card back, the same in every front
// end. It takes the 12-byte core header and the 40, 52, 56, 108 and 124-byte info headers; 1, 4,
// 8, 16, 24 and 32 bits a pixel; pixels uncompressed, run-length encoded (RLE8, RLE4) or in
// bit fields (16 and 32 bits); rows bottom-up or top-down; palettes shorter than the depth allows.
// Alpha is ignored: each pixel is drawn as its colour fields give it.

#include <cstdint>
#include <optional>
#include <span>

#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// Pictures whose decoded pixels, four bytes each, would take more than this are not loaded.
inline constexpr std::int64_t kMaxDecodedPictureBytes = std::int64_t{64} << 20;

// Turns a picture file's bytes into a bitmap, or nothing when they are not a valid bitmap. Every
// front end's session decodes with BitmapFileDecoder, below.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  virtual std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) = 0;
};

// Whether a picture of this size, as its file's header gives it (a negative height means a
// top-down picture), has pixels and is small enough to decode; the card back's loader reports
// any other as not valid.
bool WithinDecodedSizeLimit(std::int64_t width, std::int64_t height);

// Only this many of a file's first bytes are ever looked at: enough for the largest picture that
// is taken, stored whole at 32 bits a pixel, behind headers and a palette with room to spare. A
// front end need read no further.
inline constexpr std::int64_t kMaxBitmapFileBytes =
    kMaxDecodedPictureBytes + (std::int64_t{1} << 20);

// The picture, or nothing when the file is not a bitmap of a kind above, or is damaged: it ends
// before its last row, its run-length stream stops early or moves outside the picture, a pixel's
// palette index lies past the palette, a mask is not one unbroken run of bits, or its pixels
// begin inside its headers. Nothing also for a picture whose header announces more pixels than
// WithinDecodedSizeLimit takes, refused before any pixel is allocated.
std::optional<Bitmap> DecodeBitmapFile(std::span<const std::uint8_t> file);

// The card back's decoder for a session, whichever front end it runs in.
class BitmapFileDecoder final : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) override {
    return DecodeBitmapFile(file);
  }
};

}  // namespace tarvine::inline core
