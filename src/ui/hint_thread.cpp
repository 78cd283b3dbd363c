// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_thread.h"

#include <QMetaObject>
#include <utility>

namespace tarvine::ui {

HintThread::HintThread(QObject& context, std::function<void(const HintJob&)> done)
    : context_(context), done_(std::move(done)) {}

HintThread::~HintThread() { Stop(); }

void HintThread::Stop() {
  if (job_) job_->Cancel();
  if (thread_.joinable()) thread_.join();
  job_.reset();
}

void HintThread::Run(std::shared_ptr<HintJob> job) {
  Stop();
  job_ = job;
  thread_ = std::thread([job = std::move(job), context = &context_, done = done_] {
    job->Run();
    // Dropped, not run, when the window has gone by the time the window's thread gets to it.
    QMetaObject::invokeMethod(
        context, [job, done] { done(*job); }, Qt::QueuedConnection);
  });
}

}  // namespace tarvine::ui
