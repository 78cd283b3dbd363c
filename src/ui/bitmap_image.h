#pragma once

#include <QImage>

#include "core/canvas.h"

namespace tarvine::ui {

// A copy of the core bitmap as a Qt image, pixel for pixel.
QImage ToImage(const Bitmap& bitmap);

// The bitmap's pixels seen as a Qt image without a copy; valid while the bitmap keeps its size.
QImage ViewImage(const Bitmap& bitmap);

}  // namespace tarvine::ui
