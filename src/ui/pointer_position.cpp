// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pointer_position.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace tarvine::ui {
namespace {

class PointerTracker : public QObject {
 public:
  explicit PointerTracker(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  // The exact position behind a rounded one, when the last event's position rounds to it.
  QPointF Refine(QPoint rounded) const {
    return known_ && last_.toPoint() == rounded ? last_ : QPointF(rounded);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Taken as the window system gives it to a window: the copy that a widget then gets
    // carries positions rounded to whole logical pixels. The event is looked at first: other
    // events reach objects still being built, which are better left alone.
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (mouse && watched->isWindowType()) {
      last_ = static_cast<QMouseEvent*>(event)->globalPosition();
      known_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointF last_;
  bool known_ = false;
};

PointerTracker* tracker = nullptr;

QPointF Refine(QPoint rounded) { return tracker ? tracker->Refine(rounded) : QPointF(rounded); }

}  // namespace

void TrackPointer() {
  if (!tracker) tracker = new PointerTracker(QCoreApplication::instance());
}

QPointF PointerGlobal() { return Refine(QCursor::pos()); }

QPoint PointerAt(const QWidget& receiver, const QMouseEvent& event) {
  return CoveringPixel(receiver.mapFromGlobal(Refine(event.globalPosition().toPoint())));
}

QPoint CoveringPixel(QPointF at) { return {qFloor(at.x()), qFloor(at.y())}; }

}  // namespace tarvine::ui
