// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace tarvine::ui {

// Takes an exclusive flock on a file and keeps its descriptor in fd_ until the destructor closes
// it, which releases the lock. The constructor only stores the path, so nothing is locked before
// Acquire.
SingleInstance::SingleInstance(const QString& lockPath) : path_(lockPath) {}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

SingleInstance::Outcome SingleInstance::Acquire() {
  // Opening the file again would make a second descriptor whose lock conflicts with this object's
  // own.
  if (fd_ >= 0) return Outcome::Acquired;
  // Close-on-exec: a help viewer started from the game must not go on holding the lock.
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return Outcome::Acquired;
  }
  // Saved before close, which may overwrite errno.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (error == EWOULDBLOCK) return Outcome::AnotherCopy;
  reason_ = path_ + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
  return Outcome::Unavailable;
}

QString SingleInstance::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("tarvine.lock"));
}

}  // namespace tarvine::ui
