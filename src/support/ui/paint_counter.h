// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the paint events of the widgets it is installed on.

#include <QEvent>
#include <QObject>

namespace tarvine::ui {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
  long paints = 0;
};

}  // namespace tarvine::ui
