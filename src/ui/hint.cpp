// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint.h"

#include <QCoreApplication>
#include <QStatusTipEvent>

namespace tarvine::ui {

ApplicationHint::ApplicationHint(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

ApplicationHint::~ApplicationHint() {
  if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ApplicationHint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (tip != hint_) {
      hint_ = tip;
      emit HintChanged(hint_);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvine::ui
