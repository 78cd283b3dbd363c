// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks on a bitmap file of any kind, such as the player chooses for the card back, made before
// a decoder that takes damaged pixel data and leaves what it never reached undefined.

#include <cstdint>
#include <span>

#include "core/art/dib.h"

namespace tarvine::inline core {

inline constexpr std::uint32_t kCompressionRle8 = 1;
inline constexpr std::uint32_t kCompressionRle4 = 2;

bool IsRunLengthEncoded(const DibHeader& header);

// Whether a run-length-encoded file's pixel stream (RLE8 for 8 bits a pixel, RLE4 for 4) draws
// the whole picture: it reaches the last row and ends in an end-of-bitmap escape, and no run and
// no delta escape moves outside the picture. A stream cut short, one that ends early and one
// that meets any other kind of pixel depth are not whole.
bool RunLengthStreamIntact(const DibHeader& header, std::span<const std::uint8_t> file);

}  // namespace tarvine::inline core
