// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place where the core's bitmaps, colours and rectangles and Qt's meet.

#include <QColor>
#include <QImage>
#include <QRect>

#include "core/pixels/canvas.h"
#include "core/session/box_layouts.h"

namespace tarvine::ui {

// A copy of the core bitmap as a Qt image, pixel for pixel.
QImage ToImage(const Bitmap& bitmap);

// One of the core's colours as a Qt colour.
QColor ToColor(Rgb colour);

// One of the core's rectangles, right and bottom exclusive, as a Qt rectangle.
QRect ToQRect(Rect rect);
// A part's place in a box's layout as a Qt rectangle.
QRect ToQRect(const BoxArea& area);

// An icon's picture with its silver ground made transparent, so that the icon sits on whatever
// lies beneath it, as icons do.
QImage IconImage(const Bitmap& icon);

// The bitmap's pixels seen as a Qt image without a copy; valid while the bitmap keeps its size.
QImage ViewImage(const Bitmap& bitmap);

}  // namespace tarvine::ui
