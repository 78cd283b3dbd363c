// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_decoder.h"

#include "core/art/dib.h"

namespace tarvine::web {

std::optional<Bitmap> CorePictureDecoder::Decode(std::span<const std::uint8_t> file) {
  try {
    return ReadDib(file).ToBitmap();
  } catch (const DibError&) {
    return std::nullopt;
  }
}

}  // namespace tarvine::web
