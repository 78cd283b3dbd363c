// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstring>

#include "core/files/cardback.h"

namespace tarvine::ui {
namespace {

LoadedPicture Invalid() { return {std::nullopt, QString::fromUtf8(kInvalidBitmapMessage)}; }

std::int64_t Le(const QByteArray& bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  }
  return size == 4 ? std::int64_t{static_cast<std::int32_t>(value)} : std::int64_t{value};
}

// Qt's reader takes an uncompressed bitmap whose rows stop before the end and leaves the missing
// rows undefined; such a file is damaged.
bool PixelsCutShort(QIODevice& device) {
  const QByteArray header = device.peek(34);
  if (header.size() < 34) return false;
  const bool core = Le(header, 14, 4) == 12;
  const std::int64_t width = core ? Le(header, 18, 2) : Le(header, 18, 4);
  const std::int64_t height = core ? Le(header, 20, 2) : Le(header, 22, 4);
  const std::int64_t bits = core ? Le(header, 24, 2) : Le(header, 28, 2);
  const std::int64_t compression = core ? 0 : Le(header, 30, 4);
  // A size the loader refuses in any case needs no sum that could overflow.
  if (!WithinDecodedSizeLimit(width, height)) return false;
  constexpr std::int64_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
    return false;
  }
  const std::int64_t pixelsAt = Le(header, 10, 4) & 0xFFFFFFFF;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  return device.size() < pixelsAt + stride * (height < 0 ? -height : height);
}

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
  if (PixelsCutShort(device)) return Invalid();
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
