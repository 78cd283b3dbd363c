// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hint's search on a thread of its own, so that the window goes on taking input while it
// runs; the search is handed back on the window's thread once it has ended.

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

#include "core/solve/hint.h"

namespace tarvine::ui {

class HintThread {
 public:
  // `done` runs on the thread of `context` with each job whose search has ended.
  HintThread(QObject& context, std::function<void(const HintJob&)> done);
  // A search under way is cancelled and waited for.
  ~HintThread();
  HintThread(const HintThread&) = delete;
  HintThread& operator=(const HintThread&) = delete;

  // Starts the job's search. The one before it, which the session cancels before it hands out
  // another, ends within a few hundred moves and is waited for first.
  void Run(std::shared_ptr<HintJob> job);

 private:
  void Stop();

  QObject& context_;
  std::function<void(const HintJob&)> done_;
  std::shared_ptr<HintJob> job_;
  std::thread thread_;
};

}  // namespace tarvine::ui
