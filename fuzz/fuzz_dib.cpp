// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader takes any bytes or refuses them with its own error, and what it takes is
// written and read back the same; the run-length check beside it walks any bytes without
// reading past them.

#include <cstdlib>
#include <optional>
#include <span>

#include "core/art/bmp_check.h"
#include "core/art/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<tarvine::DibHeader> header = tarvine::ReadDibHeader(bytes);
  const bool runLength = header && tarvine::IsRunLengthEncoded(*header);
  if (runLength) tarvine::RunLengthStreamIntact(*header, bytes);
  tarvine::PaletteImage image;
  try {
    image = tarvine::ReadDib(bytes);
  } catch (const tarvine::DibError&) {
    return 0;
  }
  // The reader takes uncompressed pixels only.
  if (runLength) std::abort();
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
