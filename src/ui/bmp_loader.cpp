// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bmp_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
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
