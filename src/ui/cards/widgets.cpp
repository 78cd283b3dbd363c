// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cards/widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/layout/cursor.h"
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

TableImage::TableImage(const Bitmap& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect dirty = event->rect();
  painter.drawImage(dirty, ViewImage(bitmap_), dirty);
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

CarriedImage::CarriedImage(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CarriedImage::SetPicture(const Bitmap& picture) {
  picture_ = ToImage(picture);
  update();
}

void CarriedImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect dirty = event->rect();
  painter.drawImage(dirty, picture_, dirty);
}

void CarriedImage::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CarriedImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.FormMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

void CarriedImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = PointerAt(*this, *event);
  form_.TempPicMouseMove(this, event->modifiers(), at.x(), at.y());
}

}  // namespace tarvine::ui
