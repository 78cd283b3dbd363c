// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/cardback.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/art/bmp_decode.h"

namespace tarvine::inline core {
namespace {

// Checks a picture's name, loads the picture and paints it onto the card back. LoadPicture reads
// through the given storage, checks the extension and only then hands the bytes to the decoder,
// with failures reported as text in the result. PaintCardBack is a separate step that needs a
// bitmap already decoded.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBmpInAnyCase(std::string_view text) {
  return text.size() == 3 && Upper(text[0]) == 'B' && Upper(text[1]) == 'M' &&
         Upper(text[2]) == 'P';
}

}  // namespace

bool EndsInBmp(std::string_view name) {
  return name.size() >= 3 && IsBmpInAnyCase(name.substr(name.size() - 3));
}

std::optional<std::string> ExtensionError(std::string_view path) {
  // The directories are cut off first, so that the dot in "my.bmp/back" does not pass for the
  // start of an extension.
  const std::size_t slash = path.rfind('/');
  const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = fileName.rfind('.');
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
  if (IsBmpInAnyCase(extension)) return std::nullopt;
  const std::string_view shown = extension.size() <= 3 ? extension : std::string_view();
  return "Unknown picture file extension (." + std::string(shown) + ")";
}

LoadedPicture LoadPicture(Storage& storage, PictureDecoder& decoder, std::string_view name) {
  LoadedPicture loaded;
  std::vector<std::uint8_t> bytes;
  // Read before the name is checked, so Read tells how the file went even when the extension is
  // refused.
  loaded.Read = storage.ReadPicture(name, kMaxBitmapFileBytes, bytes).Outcome;
  if (std::optional<std::string> message = ExtensionError(name)) {
    loaded.Error = std::move(*message);
    return loaded;
  }
  if (loaded.Read == ReadOutcome::Read) loaded.Picture = decoder.Decode(bytes);
  if (!loaded.Picture) loaded.Error = kInvalidBitmapMessage;
  return loaded;
}

void PaintCardBack(Bitmap& back, const Bitmap& picture, CornerStep corners) {
  Canvas canvas(back);
  canvas.StretchDraw({1, 1, 54, 79}, picture);
  if (corners == CornerStep::Restore) {
    // These pixels lie inside the stretched area, so they must be set after it is painted.
    constexpr int kCorners[4][2] = {{1, 1}, {53, 1}, {1, 78}, {53, 78}};
    for (const auto& corner : kCorners) canvas.SetPixel(corner[0], corner[1], clBlack);
  }
}

}  // namespace tarvine::inline core
