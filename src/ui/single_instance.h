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

  // True when no other copy holds the lock; this copy then holds it until it ends.
  bool Acquire();

  static QString DefaultLockPath();

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace tarvine::ui
