// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cards/widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/drawing/cursor_frame.h"
#include "ui/bitmap_image.h"
#include "ui/cards/form1.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {

ClientArea::ClientArea(TForm1& form) : QWidget(&form), form_(form) {
  setObjectName(QStringLiteral("Client"));
  setMouseTracking(true);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseDown(&form_, event->button(), event->modifiers(), at.x(), at.y());
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseUp(&form_, event->button(), event->modifiers(), at.x(), at.y());
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseMove(&form_, event->modifiers(), at.x(), at.y());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.FormResize();
}

TableImage::TableImage(const Bitmap& bitmap, QWidget* parent) : QWidget(parent), copy_(bitmap) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableImage::Redrawn(Rect area) {
  copy_.Redrawn(area, devicePixelRatioF());
  update(ToQRect(area));
}

void TableImage::Paint(QPainter& painter, const QRect& dirty) { copy_.Paint(painter, dirty); }

void TableImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  Paint(painter, event->rect());
}

CursorFrameImage::CursorFrameImage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CursorFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CursorFrameImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = ToColor(kCursorColour);
  const int w = width();
  const int h = height();
  const int ring = kCursorRing;
  painter.fillRect(0, 0, w, ring, colour);
  painter.fillRect(0, h - ring, w, ring, colour);
  painter.fillRect(0, ring, ring, h - 2 * ring, colour);
  painter.fillRect(w - ring, ring, ring, h - 2 * ring, colour);
}

// The image covers all of itself, yet Qt is not told so: a widget that says it is opaque is moved
// by copying its pixels in the backing store at once, on the X server for every move, where a
// move of one that is not is only marked to be repainted.
CarriedImage::CarriedImage(TForm1& form, QWidget* parent)
    : QWidget(parent), form_(form), picture_(form.session.tempPicture) {
  setMouseTracking(true);
}

// Qt leaves out of a widget's repaint what its opaque children cover, so the trail is marked on
// each widget beneath it, the table above all.
void CarriedImage::Place(const QRect& place) {
  if (geometry() == place) return;
  if (isVisible()) {
    trail_ = trail_.united(geometry()).united(place);
    QWidget* under = parentWidget();
    under->update(trail_);
    for (QObject* child : under->children()) {
      auto* sibling = qobject_cast<QWidget*>(child);
      if (!sibling || sibling == this || !sibling->isVisible()) continue;
      const QRect covered = sibling->geometry().intersected(trail_);
      if (!covered.isEmpty()) sibling->update(covered.translated(-sibling->pos()));
    }
  }
  setGeometry(place);
}

void CarriedImage::SetPicture(const Bitmap& picture) {
  picture_.Reset(picture, devicePixelRatioF());
  update();
}

void CarriedImage::paintEvent(QPaintEvent* event) {
  trail_ = QRect();
  QPainter painter(this);
  picture_.Paint(painter, event->rect());
}

void CarriedImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void CarriedImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

void CarriedImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.TempPicMouseMove(this, event->modifiers(), at.x(), at.y());
}

}  // namespace tarvine::ui
