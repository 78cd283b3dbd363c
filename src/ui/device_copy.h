// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bitmap of the core's as the screen takes it: 32 bits a pixel, each logical pixel already a
// whole block of device pixels at a whole device scale, so that painting any part of it is a
// plain copy. Kept up to date by the rectangles the core redraws, not converted again per paint.

#include <QImage>
#include <QRect>

#include "core/pixels/canvas.h"

class QPainter;

namespace tarvine::ui {

class DeviceCopy {
 public:
  explicit DeviceCopy(const Bitmap& bitmap) : bitmap_(&bitmap) {}

  // The scale of the copy for a device's ratio: the ratio when it is whole, else 1.
  static int ScaleFor(qreal ratio);

  // Copies the whole of the bitmap (now this one) for the device ratio.
  void Reset(const Bitmap& bitmap, qreal ratio);
  // Copies the part of the bitmap the core redrew, or the whole when the bitmap's size or the
  // device ratio has changed since.
  void Redrawn(Rect area, qreal ratio);

  // Paints the logical rectangle where the painter's own rectangle lies: block by block at a
  // whole device scale, and at any other scale by the nearest pixel, never smoothed.
  void Paint(QPainter& painter, const QRect& dirty);

  // The copy: the bitmap's size times the scale, in 32 bits a pixel.
  const QImage& Image() const { return image_; }
  // What the copy shows, in the bitmap's own size and pixel format.
  QImage Logical() const;

 private:
  // Whether the copy is of the bitmap's size at the scale.
  bool Fits(int scale) const;
  void Copy(Rect area);

  const Bitmap* bitmap_;
  int scale_ = 1;
  QImage image_;
};

}  // namespace tarvine::ui
