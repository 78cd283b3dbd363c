// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tarvine::ui {

FramePacer::FramePacer(QWidget& window) : QObject(&window), window_(window) {
  held_.setSingleShot(true);
  held_.setTimerType(Qt::PreciseTimer);
  connect(&held_, &QTimer::timeout, this, &FramePacer::Repaint);
  window.installEventFilter(this);
}

int FramePacer::FrameMilliseconds() const {
  const QScreen* screen = window_.screen();
  const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

// Qt asks for a window's repaint with one request and asks no more until it has repainted; a
// request held back is sent again when the frame's time is up.
bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest || repainting_) {
    return QObject::eventFilter(watched, event);
  }
  const int frame = FrameMilliseconds();
  if (!held_.isActive() && (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= frame)) {
    sinceRepaint_.start();
    return false;
  }
  if (!held_.isActive()) {
    held_.start(static_cast<int>(std::max<qint64>(1, frame - sinceRepaint_.elapsed())));
  }
  return true;
}

void FramePacer::Repaint() {
  sinceRepaint_.start();
  repainting_ = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &request);
  repainting_ = false;
}

}  // namespace tarvine::ui
