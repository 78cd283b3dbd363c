// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's repaints at most once a frame of its screen. Qt repaints a window as soon as the
// event loop is idle after a change, so a pointer that moves every few milliseconds would have
// the carried cards drawn at every move, most of them never seen. Held back until the frame's
// time has passed, the changes of all the moves in between are drawn at once, the last of them
// included: a repaint that is held back always follows.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace tarvine::ui {

class FramePacer : public QObject {
  Q_OBJECT

 public:
  explicit FramePacer(QWidget& window);

  // Milliseconds between two repaints: one frame of the window's screen.
  int FrameMilliseconds() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Repaint();

  QWidget& window_;
  QElapsedTimer sinceRepaint_;
  QTimer held_;
  bool repainting_ = false;
};

}  // namespace tarvine::ui
