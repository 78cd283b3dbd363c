// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reduction of a floating-point photograph to an 8-bit palette picture.

#include <vector>

#include "artgen/photo_image.h"
#include "core/art/dib.h"

namespace tarvine::artgen::photo {

struct QuantiseOptions {
  // Colours that must survive exactly (frames, lettering): a pixel that rounds to one of them
  // keeps it, and they take the first palette entries.
  std::vector<Rgb> exact;
  // Amplitude, in 0-255 steps, of the ordered dither over the photographic pixels; 0 for none.
  double dither = 0;
};

Rgb ToRgb(Colour c);

// A palette of at most 256 entries: the exact colours, then a median cut of the others.
PaletteImage Quantise(const PhotoImage& image, const QuantiseOptions& options);

}  // namespace tarvine::artgen::photo
