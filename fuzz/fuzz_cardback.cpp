// SPDX-License-Identifier: GPL-3.0-or-later
// A chosen card-back file is decoded into a picture of a size the loader takes, or is not valid;
// a palette picture's colours all come from its palette; whatever is decoded paints onto the back
// without touching its edges.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/art/dib.h"
#include "core/files/cardback.h"

namespace {

std::uint32_t Packed(tarvine::Rgb c) { return std::uint32_t{c.r} << 16 | c.g << 8 | c.b; }

// Every pixel of a picture of at most 8 bits a pixel shows a colour of the file's palette.
void CheckPaletteColours(std::span<const std::uint8_t> file, const tarvine::Bitmap& picture) {
  const tarvine::DibHeader header = *tarvine::ReadDibHeader(file);
  if (header.BitsPerPixel > 8) return;
  const std::vector<tarvine::Rgb> palette = *tarvine::ReadPalette(header, file);
  std::vector<std::uint32_t> colours;
  for (const tarvine::Rgb& c : palette) colours.push_back(Packed(c));
  std::sort(colours.begin(), colours.end());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (!std::binary_search(colours.begin(), colours.end(), Packed(picture.Pixel(x, y)))) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const std::optional<tarvine::Bitmap> decoded = tarvine::DecodeBitmapFile(file);
  if (!decoded) return 0;
  const tarvine::Bitmap& picture = *decoded;
  if (!tarvine::WithinDecodedSizeLimit(picture.Width(), picture.Height())) std::abort();
  CheckPaletteColours(file, picture);
  const tarvine::Bitmap frame(55, 80, tarvine::clGreen);
  tarvine::Bitmap back = frame;
  tarvine::PaintCardBack(back, picture, tarvine::CornerStep::Restore);
  for (int x = 0; x < 55; ++x) {
    if (back.Pixel(x, 0) != frame.Pixel(x, 0) || back.Pixel(x, 79) != frame.Pixel(x, 79)) {
      std::abort();
    }
  }
  for (int y = 0; y < 80; ++y) {
    if (back.Pixel(0, y) != frame.Pixel(0, y) || back.Pixel(54, y) != frame.Pixel(54, y)) {
      std::abort();
    }
  }
  return 0;
}
