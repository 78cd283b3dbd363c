#pragma once

// Turns a full-colour picture into an 8-bit palette picture with a 256-entry palette of its own.

#include <vector>

#include "core/canvas.h"
#include "core/dib.h"

namespace tarvine::artgen {

// The pinned colours are kept exactly (a white ground stays pure white); the rest of the palette
// is chosen by median cut over the picture's colours, and every pixel takes its nearest entry.
PaletteImage Quantize(const Bitmap& picture, const std::vector<Rgb>& pinned);

}  // namespace tarvine::artgen
