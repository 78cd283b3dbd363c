// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "core/bmp_check.h"
#include "core/cardback.h"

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
  const std::optional<BitmapLayout> layout =
      ReadBitmapLayout(Bytes(device.peek(kBitmapLayoutBytes)));
  if (!layout) return false;
  // A size the loader refuses in any case needs no sum that could overflow.
  if (!WithinDecodedSizeLimit(layout->Width, layout->Height)) return false;
  if (IsRunLengthEncoded(*layout)) {
    return !RunLengthStreamIntact(*layout, Bytes(device.peek(device.size())));
  }
  constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
  if (layout->Compression != kRgb && layout->Compression != kBitFields &&
      layout->Compression != kAlphaBitFields) {
    return false;
  }
  const std::int64_t stride = (layout->Width * layout->BitsPerPixel + 31) / 32 * 4;
  const std::int64_t rows = layout->Height < 0 ? -layout->Height : layout->Height;
  return device.size() < std::int64_t{layout->PixelsAt} + stride * rows;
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
  if (PixelsDamaged(device)) return Invalid();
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

LoadedPicture LoadPictureFile(const std::string& path) {
  if (const auto message = ExtensionError(path)) {
    return {std::nullopt, QString::fromStdString(*message)};
  }
  // Opened by its bytes: a name that is not valid in the locale's encoding would not survive a
  // round trip through QString. Without blocking, so that a pipe put there meanwhile gives no
  // picture instead of a wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Invalid();
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Invalid();
  }
  return DecodeBmp(file);
}

bool NamesRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace tarvine::ui
