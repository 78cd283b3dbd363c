// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain 8-bit RGB PNG file of a bitmap.

#include <cstdint>
#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine::artgen {

std::vector<std::uint8_t> EncodePng(const Bitmap& image);

}  // namespace tarvine::artgen
