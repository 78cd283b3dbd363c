// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cards/widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "core/drawing/cursor_frame.h"
#include "ui/accessibility.h"
#include "ui/bitmap_image.h"
#include "ui/cards/form1.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {

ClientArea::ClientArea(TForm1& form) : QWidget(&form), form_(form) {
  setObjectName(QStringLiteral("Client"));
  setMouseTracking(true);
}

// A press with no other button held lands on what lies under the pointer, which keeps the mouse
// until every button is up again.
void ClientArea::mousePressEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  if (event->buttons() == event->button() && form_.carriedImage->Covers(at)) carriedHolds_ = true;
  if (!carriedHolds_) {
    form_.FormMouseDown(&form_, event->button(), event->modifiers(), at.x(), at.y());
    return;
  }
  const QPoint on = at - form_.carriedImage->pos();
  form_.FormMouseDown(form_.carriedImage, event->button(), event->modifiers(), on.x(), on.y());
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  if (!carriedHolds_) {
    form_.FormMouseUp(&form_, event->button(), event->modifiers(), at.x(), at.y());
    return;
  }
  carriedHolds_ = event->buttons() != Qt::NoButton;
  const QPoint on = at - form_.carriedImage->pos();
  form_.FormMouseUp(form_.carriedImage, event->button(), event->modifiers(), on.x(), on.y());
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  const bool overCarried = event->buttons() == Qt::NoButton && form_.carriedImage->Covers(at);
  if (!carriedHolds_ && !overCarried) {
    form_.FormMouseMove(&form_, event->modifiers(), at.x(), at.y());
    return;
  }
  const QPoint on = at - form_.carriedImage->pos();
  form_.TempPicMouseMove(form_.carriedImage, event->modifiers(), on.x(), on.y());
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

void TableImage::Paint(QPainter& painter, const QRect& dirty) {
  copy_.Paint(painter, dirty);
  if (carried_) carried_->Paint(painter, dirty, pos());
}

void TableImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After the toolkit's own focus event for the whole table, which follows this one.
  QTimer::singleShot(0, this, [this] { FocusThePlace(*this); });
}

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

CarriedImage::CarriedImage(const Bitmap& picture, TableImage& table, QWidget* parent)
    : QObject(parent), table_(table), picture_(picture) {
  table.Carries(*this);
}

// Qt leaves out of a widget's repaint what its opaque children cover, so the trail is marked on
// each widget the image lies over, the table above all.
void CarriedImage::MarkTrail(const QRect& now) {
  trail_ = trail_.united(now);
  for (QObject* child : parent()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || !widget->isVisible()) continue;
    const QRect covered = widget->geometry().intersected(trail_);
    if (!covered.isEmpty()) widget->update(covered.translated(-widget->pos()));
  }
}

void CarriedImage::Place(const QRect& place) {
  if (place == place_) return;
  if (visible_) MarkTrail(place_.united(place));
  place_ = place;
}

void CarriedImage::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  MarkTrail(place_);
}

void CarriedImage::SetPicture(const Bitmap& picture) {
  picture_.Reset(picture, table_.devicePixelRatioF());
  if (visible_) MarkTrail(place_);
}

void CarriedImage::Paint(QPainter& painter, const QRect& dirty, QPoint origin) const {
  trail_ = QRect();
  if (!visible_) return;
  const QRect place = place_.translated(-origin);
  const QRect over = dirty.intersected(place);
  if (!over.isEmpty()) picture_.Paint(painter, over, place.topLeft());
}

}  // namespace tarvine::ui
