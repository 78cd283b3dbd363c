// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Card backs read by the core's own reader of palette bitmaps (dib.h): uncompressed 4-bit and
// 8-bit pictures. The desktop decodes with Qt's image reader, which takes more kinds; a session
// without Qt, the web page's for now, decodes with this one.

#include "core/files/cardback.h"

namespace tarvine::inline core {

class DibDecoder final : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) override;
};

}  // namespace tarvine::inline core
