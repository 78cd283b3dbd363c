// SPDX-License-Identifier: GPL-3.0-or-later
// A chosen card-back file is decoded into a picture of a size the loader takes, or refused with
// the loader's message; whatever is decoded paints onto the back without touching its edges.

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>

#include "core/files/cardback.h"
#include "ui/bmp_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  const tarvine::ui::LoadedPicture loaded = tarvine::ui::DecodeBmp(device);
  if (!loaded.picture) {
    if (loaded.error != QString::fromUtf8(tarvine::kInvalidBitmapMessage)) std::abort();
    return 0;
  }
  const tarvine::Bitmap& picture = *loaded.picture;
  if (!loaded.error.isEmpty() ||
      !tarvine::WithinDecodedSizeLimit(picture.Width(), picture.Height())) {
    std::abort();
  }
  const tarvine::Bitmap frame(55, 80, tarvine::clGreen);
  tarvine::Bitmap back = frame;
  tarvine::PaintCardBack(back, picture, tarvine::CornerStep::Restore);
  for (int x = 0; x < 55; ++x) {
    if (back.Pixel(x, 0) != frame.Pixel(x, 0) || back.Pixel(x, 79) != frame.Pixel(x, 79)) {
      std::abort();
    }
  }
  for (int y = 0; y < 80; ++y) {
    if (back.Pixel(0, y) != frame.Pixel(0, y) || back.Pixel(54, y) != frame.Pixel(54, y)) {
      std::abort();
    }
  }
  return 0;
}
