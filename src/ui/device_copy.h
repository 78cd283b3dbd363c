// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bitmap of the core's as the screen takes it. Its pixels are already in the screen's 32-bit
// layout, so at device scale 1 it is painted as it is, with no copy. At a whole device scale
// above 1 each logical pixel is kept as a whole block of device pixels, so that painting any part
// of it is a plain copy still; that copy is kept up to date by the rectangles the core redraws,
// not made again per paint.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "core/pixels/canvas.h"

class QPainter;

namespace tarvine::ui {

class DeviceCopy {
 public:
  explicit DeviceCopy(const Bitmap& bitmap) : bitmap_(&bitmap) {}

  // The scale of the copy for a device's ratio: the ratio when it is whole, else 1.
  static int ScaleFor(qreal ratio);

  // Shows the whole of the bitmap (now this one) for the device ratio.
  void Reset(const Bitmap& bitmap, qreal ratio);
  // Takes the part of the bitmap the core redrew, or the whole when the bitmap's size or the
  // device ratio has changed since.
  void Redrawn(Rect area, qreal ratio);

  // Paints the logical rectangle `dirty` of the painter, where the bitmap's top-left corner lies
  // at `origin`: block by block at a whole device scale, and at any other scale by the nearest
  // pixel, never smoothed.
  void Paint(QPainter& painter, const QRect& dirty, QPoint origin = {});

  // What is painted: the bitmap's size times the scale, in 32 bits a pixel; at scale 1 the
  // bitmap itself, valid while it keeps its size.
  QImage Image() const;
  // What is painted, in the bitmap's own size, three bytes a pixel as ToImage gives it.
  QImage Logical() const;

 private:
  // Whether what is painted is of the bitmap's size at the scale.
  bool Fits(int scale) const;
  void Copy(Rect area);

  const Bitmap* bitmap_;
  int scale_ = 1;
  QImage scaled_;  // the blocks, above scale 1 only
};

}  // namespace tarvine::ui
