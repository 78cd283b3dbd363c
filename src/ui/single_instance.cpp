#include "ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace tarvine::ui {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
  lock_.setStaleLockTime(0);
}

bool SingleInstance::Acquire() { return lock_.tryLock(0); }

QString SingleInstance::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("tarvine.lock"));
}

}  // namespace tarvine::ui
