// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loading a picture the player chose for the card back: bitmap files only, decoded by the core's
// decoder into the core's bitmap, with the loader's own messages when that fails.

#include <QString>
#include <optional>
#include <string>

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

// The path's bytes are the file's name exactly as the system has it, whatever the encoding of
// the names around; it must have the extension bmp in some case, then the contents are decoded.
LoadedPicture LoadPictureFile(const std::string& path);

// Whether the path's bytes name a regular file (through any symbolic links).
bool NamesRegularFile(const std::string& path);

}  // namespace tarvine::ui
