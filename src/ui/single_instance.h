// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvine::ui {

// One running copy per user: a lock on a file in the user's runtime directory. The lock is the
// kernel's, held through an open descriptor, so it goes with the copy that holds it however that
// copy ends; nothing is written and nothing left behind needs taking over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = DefaultLockPath());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Outcome {
    Acquired,     // this copy holds the lock until it ends
    AnotherCopy,  // another process holds it: this copy is not wanted
    Unavailable,  // it could not be taken for another reason, so no copy can be told apart
  };
  Outcome Acquire();
  // Why the lock was unavailable: the lock file's name and the system's reason.
  const QString& Reason() const { return reason_; }

  static QString DefaultLockPath();

 private:
  QString path_;
  QString reason_;
  int fd_ = -1;
};

}  // namespace tarvine::ui
