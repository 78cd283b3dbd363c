#include "ui/bitmap_image.h"

namespace tarvine::ui {

QImage ViewImage(const Bitmap& bitmap) {
  return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                QImage::Format_RGB888);
}

QColor ToColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

QImage ToImage(const Bitmap& bitmap) { return ViewImage(bitmap).copy(); }

}  // namespace tarvine::ui
