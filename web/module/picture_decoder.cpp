// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_decoder.h"

#include "core/art/bmp_decode.h"

namespace tarvine::web {

// Passes the bytes straight through and returns the core decoder's result as it is.
std::optional<Bitmap> CorePictureDecoder::Decode(std::span<const std::uint8_t> file) {
  return DecodeBitmapFile(file);
}

}  // namespace tarvine::web
