// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The custom card back: which names the dialog takes, what the picture loader reports, and the
// painting of a picture onto the 55 x 80 back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/art/bmp_decode.h"
#include "core/files/storage.h"
#include "core/pixels/canvas.h"

namespace tarvine::inline core {

inline constexpr std::string_view kInvalidBitmapMessage = "Bitmap image is not valid";

// The picture, or the loader's message when there is none.
struct LoadedPicture {
  ReadOutcome Read = ReadOutcome::Missing;  // how reading the file went
  std::optional<Bitmap> Picture;
  std::string Error;
};

// The picture file named `name`, read from the storage and decoded. A name without the extension
// bmp gets the extension message; a file that was not read, and bytes that are not a valid
// bitmap, get kInvalidBitmapMessage.
LoadedPicture LoadPicture(Storage& storage, PictureDecoder& decoder, std::string_view name);

// The dialog's check on a typed name: its last three characters are b, m and p in any case.
// No dot is needed before them.
bool EndsInBmp(std::string_view name);

// The loader's message for a name whose extension (the part of its file name after the last
// dot) is not bmp in some case: "Unknown picture file extension (.%s)" with the extension in
// place of %s when it has at most three characters, nothing otherwise. Nothing for a bmp name.
std::optional<std::string> ExtensionError(std::string_view path);

// After a choice the cut corners of the frame are restored; the start-up load leaves them as
// the picture paints them.
enum class CornerStep { Restore, Skip };

// The picture stretched over columns 1 to 53 and rows 1 to 78 of back, its edges untouched.
void PaintCardBack(Bitmap& back, const Bitmap& picture, CornerStep corners);

}  // namespace tarvine::inline core
