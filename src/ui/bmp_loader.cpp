// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>

#include "core/art/dib.h"
#include "core/files/cardback.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

LoadedPicture Invalid() { return {std::nullopt, QString::fromUtf8(kInvalidBitmapMessage)}; }

// Qt's reader takes an uncompressed bitmap whose rows stop before the end and leaves the missing
// rows undefined; such a file is damaged.
bool PixelsCutShort(QIODevice& device) {
  const QByteArray peeked = device.peek(static_cast<qint64>(kDibHeaderFieldsEnd));
  const std::optional<DibHeader> header =
      ReadDibHeader({reinterpret_cast<const std::uint8_t*>(peeked.constData()),
                     static_cast<std::size_t>(peeked.size())});
  if (!header) return false;
  // A size outside the limit is refused by the size check that follows, whatever its rows.
  if (!WithinDecodedSizeLimit(header->Width, header->Height)) return false;
  return HasFixedSizeRows(*header) &&
         !PixelRowsFit(*header, static_cast<std::uint64_t>(device.size()));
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
  return {BitmapFromImage(image), QString()};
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
