// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the paint events of the widgets it is installed on, and keeps the most rectangles the
// region of one of them had.

#include <QObject>
#include <QPaintEvent>
#include <algorithm>

namespace tarvine::ui {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    const int rectangles = static_cast<QPaintEvent*>(event)->region().rectCount();
    mostRectangles = std::max(mostRectangles, rectangles);
    return false;
  }
  long paints = 0;
  int mostRectangles = 0;
};

}  // namespace tarvine::ui
