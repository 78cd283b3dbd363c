// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's decoder of a chosen card back: the core's own bitmap decoder, the desktop's too, so
// the page takes and refuses the pictures the desktop does.

#include "core/files/cardback.h"

namespace tarvine::web {

class CorePictureDecoder final : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) override;
};

}  // namespace tarvine::web
