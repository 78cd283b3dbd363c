// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Run-length-encoded pixel streams: RLE8 for 8 bits a pixel, RLE4 for 4.

#include <cstdint>
#include <span>

#include "core/art/dib.h"

namespace tarvine::inline core {

bool IsRunLengthEncoded(const DibHeader& header);

// Draws the file's pixel stream into image, whose Indices hold the header's pixels, all 0 at
// first; pixels the stream skips keep index 0. Whether the stream draws the whole picture: it
// reaches the last row and ends in an end-of-bitmap escape, and no run and no delta escape moves
// outside the picture. A stream cut short, one that ends early and one of any other kind of pixel
// depth are not whole, and leave image drawn as far as they went.
bool DrawRunLengthStream(const DibHeader& header, std::span<const std::uint8_t> file,
                         PaletteImage& image);

}  // namespace tarvine::inline core
