#include "ui/bitmap_image.h"

namespace tarvine::ui {

QImage ViewImage(const Bitmap& bitmap) {
  return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                QImage::Format_RGB888);
}

QImage ToImage(const Bitmap& bitmap) { return ViewImage(bitmap).copy(); }

}  // namespace tarvine::ui
