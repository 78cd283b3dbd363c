#pragma once

#include <QLockFile>
#include <QString>

namespace tarvine::ui {

// One running copy per user: a lock file in the user's runtime directory. A lock left behind by a
// copy that has died is taken over; a lock of a live copy never ages out.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = DefaultLockPath());

  // True when no other copy holds the lock; this copy then holds it until it ends.
  bool Acquire();

  static QString DefaultLockPath();

 private:
  QLockFile lock_;
};

}  // namespace tarvine::ui
