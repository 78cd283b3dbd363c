// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixels of 16, 24 and 32 bits: each colour is a field of the pixel's bits, which masks give (or
// the usual fields where the file has none: five bits each in 16, a byte each in 24 and 32). Any
// further bits, alpha among them, are left unused.

#include <cstdint>
#include <optional>
#include <span>

#include "core/art/dib_header.h"
#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// The rows of an uncompressed picture of 16, 24 or 32 bits a pixel, which must fit the file, as
// a bitmap of the header's size. Nothing when a mask is not one unbroken run of bits.
std::optional<Bitmap> ReadMaskedRows(const DibHeader& header, std::span<const std::uint8_t> file);

}  // namespace tarvine::inline core
