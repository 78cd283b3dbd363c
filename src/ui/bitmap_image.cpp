// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmap_image.h"

#include "core/art/art.h"

namespace tarvine::ui {

// The core's pixel word is Qt's RGB32 pixel.
QImage ViewImage(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                bitmap.BytesPerLine(), QImage::Format_RGB32);
}

QColor ToColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

QRect ToQRect(Rect rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

QRect ToQRect(const BoxArea& area) { return QRect(area.Left, area.Top, area.Width, area.Height); }

// In three bytes a pixel, as images read from files and grabbed from the screen are compared.
QImage ToImage(const Bitmap& bitmap) {
  return ViewImage(bitmap).convertToFormat(QImage::Format_RGB888);
}

QImage IconImage(const Bitmap& icon) {
  QImage image = ToImage(icon).convertToFormat(QImage::Format_ARGB32);
  // qRgb sets alpha to 255, as the conversion from RGB888 does, so whole pixels can be compared.
  const QRgb ground = qRgb(kIconGround.r, kIconGround.g, kIconGround.b);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == ground) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return image;
}

}  // namespace tarvine::ui
