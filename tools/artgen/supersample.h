#pragma once

// Smooth-edged full-colour pictures drawn from a description of the scene at every point.

#include <functional>

#include "core/canvas.h"

namespace tarvine::artgen {

// Renders a picture by averaging n x n samples of the scene inside every pixel; the scene is
// asked for the colour at a point of the picture's plane, pixel (x, y) covering x..x+1, y..y+1.
Bitmap RenderSupersampled(int width, int height, int n,
                          const std::function<Rgb(double x, double y)>& scene);

}  // namespace tarvine::artgen
