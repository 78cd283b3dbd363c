#include "ui/bmp_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

#include "core/cardback.h"

namespace tarvine::ui {
namespace {

LoadedPicture Invalid() { return {std::nullopt, QString::fromUtf8(kInvalidBitmapMessage)}; }

Bitmap ToBitmap(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  Bitmap bitmap(rgb.width(), rgb.height());
  const auto rowBytes = static_cast<std::size_t>(bitmap.BytesPerLine());
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(bitmap.Data() + static_cast<std::size_t>(y) * rowBytes, rgb.constScanLine(y),
                rowBytes);
  }
  return bitmap;
}

}  // namespace

LoadedPicture DecodeBmp(QIODevice& device) {
  QImageReader reader(&device, QByteArrayLiteral("bmp"));
  reader.setAutoDetectImageFormat(false);
  // The header alone gives the size, so an oversized picture is refused before any pixels are
  // allocated.
  const QSize announced = reader.size();
  if (!WithinDecodedSizeLimit(announced.width(), announced.height())) return Invalid();
  const QImage image = reader.read();
  if (image.isNull()) return Invalid();
  return {ToBitmap(image), QString()};
}

LoadedPicture LoadPictureFile(const QString& path) {
  if (const auto message = ExtensionError(QFile::encodeName(path).toStdString())) {
    return {std::nullopt, QString::fromStdString(*message)};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Invalid();
  return DecodeBmp(file);
}

}  // namespace tarvine::ui
