// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the built-in pictures takes any bytes or refuses them with its own error, and what
// it takes is written and read back the same.

#include <cstdlib>
#include <span>

#include "core/art/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  tarvine::PaletteImage image;
  try {
    image = tarvine::ReadDib(bytes);
  } catch (const tarvine::DibError&) {
    return 0;
  }
  // The reader takes uncompressed pixels only.
  if (tarvine::ReadDibHeader(bytes)->Compression != tarvine::kCompressionNone) std::abort();
  if (image.Indices.size() !=
      static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
    std::abort();
  }
  const tarvine::PaletteImage again = tarvine::ReadDib(tarvine::WriteDib(image));
  if (again.Width != image.Width || again.Height != image.Height ||
      again.BitsPerPixel != image.BitsPerPixel || again.Palette != image.Palette ||
      again.Indices != image.Indices) {
    std::abort();
  }
  return 0;
}
