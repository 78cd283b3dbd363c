// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decoding a picture the player chose for the card back: bitmap files only, by the core's decoder
// into the core's bitmap, with the loader's own message when that fails.

#include <QString>
#include <optional>

#include "core/files/cardback.h"
#include "core/pixels/canvas.h"

class QIODevice;

namespace tarvine::ui {

struct LoadedPicture {
  std::optional<Bitmap> picture;
  QString error;  // the loader's message when there is no picture
};

// The bitmap on the device, read as a bitmap whatever its bytes look like. A damaged or
// undecodable bitmap, and one whose header announces more pixels than the loader takes, is not
// valid.
LoadedPicture DecodeBmp(QIODevice& device);

// The desktop's decoder for the card back: a file's bytes through DecodeBmp.
class QtPictureDecoder final : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) override;
};

}  // namespace tarvine::ui
