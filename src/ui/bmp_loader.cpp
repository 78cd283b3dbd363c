// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <QBuffer>
#include <cstdint>
#include <optional>
#include <span>

#include "core/art/bmp_decode.h"
#include "core/files/cardback.h"

namespace tarvine::ui {
namespace {

LoadedPicture Invalid() { return {std::nullopt, QString::fromUtf8(kInvalidBitmapMessage)}; }

}  // namespace

LoadedPicture DecodeBmp(QIODevice& device) {
  // The decoder looks no further, so a file of any size is read only that far.
  const QByteArray bytes = device.read(kMaxBitmapFileBytes);
  std::optional<Bitmap> picture =
      DecodeBitmapFile({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())});
  if (!picture) return Invalid();
  return {std::move(picture), QString()};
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
