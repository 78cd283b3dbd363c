// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWidget>

namespace tarvine::ui {
namespace {

// A control's hint: its own or, when that is empty, the nearest enclosing control's in its window.
QString HintOf(const QWidget* widget) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (!widget->statusTip().isEmpty()) return widget->statusTip();
  }
  return QString();
}

// Qt tells a control's hint when the pointer enters it and clears it when the pointer leaves,
// but a window that goes away under the pointer, as a box closed with the pointer over it does,
// never sees the pointer leave, and its hint would stand. Whenever the pointer is seen over a
// control without a hint, there is none. An open menu shows its highlighted item's hint instead,
// and a press held keeps the hint where it was, as Qt does.
bool PointerOverControlWithoutHint(QObject* watched, QEvent* event) {
  // The event first: other events reach objects still being built, which are better left alone.
  if (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || qobject_cast<QMenu*>(widget)) return false;
  if (event->type() == QEvent::Enter) return HintOf(widget).isEmpty();
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->buttons() != Qt::NoButton) return false;
  // A move over a control that takes no moves of its own reaches the control around it.
  const QWidget* under = widget->childAt(mouse->position().toPoint());
  return HintOf(under ? under : widget).isEmpty();
}

}  // namespace

ApplicationHint::ApplicationHint(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

ApplicationHint::~ApplicationHint() {
  if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ApplicationHint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    Change(static_cast<QStatusTipEvent*>(event)->tip());
  } else if (!hint_.isEmpty() && PointerOverControlWithoutHint(watched, event)) {
    Change(QString());
  }
  return QObject::eventFilter(watched, event);
}

void ApplicationHint::Change(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  emit HintChanged(hint_);
}

}  // namespace tarvine::ui
