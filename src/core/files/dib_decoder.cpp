// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/dib_decoder.h"

#include "core/art/dib.h"

namespace tarvine::inline core {

// Adapts ReadDib to the PictureDecoder interface, turning a DibError into an empty result; other
// exceptions pass through.
std::optional<Bitmap> DibDecoder::Decode(std::span<const std::uint8_t> file) {
  try {
    return ReadDib(file).ToBitmap();
  } catch (const DibError&) {
    return std::nullopt;
  }
}

}  // namespace tarvine::inline core
