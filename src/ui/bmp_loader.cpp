// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <span>

#include "core/art/bmp_check.h"
#include "core/art/dib.h"
#include "core/files/cardback.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

LoadedPicture Invalid() { return {std::nullopt, QString::fromUtf8(kInvalidBitmapMessage)}; }

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())};
}

// Qt's reader takes an uncompressed bitmap whose rows stop before the end, and a run-length
// stream that stops early or moves outside the picture, and leaves the pixels it never reached
// undefined; such a file is damaged.
bool PixelsDamaged(QIODevice& device) {
  const std::optional<DibHeader> header =
      ReadDibHeader(Bytes(device.peek(static_cast<qint64>(kDibHeaderFieldsEnd))));
  if (!header) return false;
  // A size outside the limit is refused by the size check that follows, whatever its rows.
  if (!WithinDecodedSizeLimit(header->Width, header->Height)) return false;
  if (IsRunLengthEncoded(*header)) {
    return !RunLengthStreamIntact(*header, Bytes(device.peek(device.size())));
  }
  return HasFixedSizeRows(*header) &&
         !PixelRowsFit(*header, static_cast<std::uint64_t>(device.size()));
}

}  // namespace

LoadedPicture DecodeBmp(QIODevice& device) {
  if (PixelsDamaged(device)) return Invalid();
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

std::optional<Bitmap> QtPictureDecoder::Decode(std::span<const std::uint8_t> file) {
  // The bytes are read where they lie, not copied.
  QBuffer buffer;
  buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                         static_cast<qsizetype>(file.size())));
  if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
  return DecodeBmp(buffer).picture;
}

}  // namespace tarvine::ui
