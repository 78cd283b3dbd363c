#pragma once

// Turns a full-colour picture into an 8-bit palette picture with a 256-entry palette of its own.

#include <functional>
#include <vector>

#include "core/canvas.h"
#include "core/dib.h"

namespace tarvine::artgen {

// The pinned colours are kept exactly (a white ground stays pure white); the rest of the palette
// is chosen by median cut over the picture's colours, and every pixel takes its nearest entry.
PaletteImage Quantize(const Bitmap& picture, const std::vector<Rgb>& pinned);

// Renders a picture by averaging n x n samples of the scene inside every pixel; the scene is
// asked for the colour at a point of the picture's plane, pixel (x, y) covering x..x+1, y..y+1.
Bitmap RenderSupersampled(int width, int height, int n, const std::function<Rgb(double x, double y)>& scene);

}  // namespace tarvine::artgen
