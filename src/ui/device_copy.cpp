// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device_copy.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

// A ratio such as 3 comes out of the painter's arithmetic a hair away from it.
int WholeOrNone(qreal ratio) {
  const qreal whole = std::round(ratio);
  return whole >= 1 && qFuzzyCompare(ratio, whole) ? static_cast<int>(whole) : 0;
}

// The painter's device pixels to a logical pixel when that is a whole number; 0 otherwise, or
// when the painter turns or shears.
int WholeScale(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), t.m22())) return 0;
  return WholeOrNone(t.m11());
}

}  // namespace

int DeviceCopy::ScaleFor(qreal ratio) { return std::max(1, WholeOrNone(ratio)); }

void DeviceCopy::Reset(const Bitmap& bitmap, qreal ratio) {
  bitmap_ = &bitmap;
  scale_ = ScaleFor(ratio);
  if (scale_ == 1) {
    scaled_ = QImage();
    return;
  }
  scaled_ = QImage(bitmap.Width() * scale_, bitmap.Height() * scale_, QImage::Format_RGB32);
  Copy({0, 0, bitmap.Width(), bitmap.Height()});
}

void DeviceCopy::Redrawn(Rect area, qreal ratio) {
  if (!Fits(ScaleFor(ratio))) {
    Reset(*bitmap_, ratio);
    return;
  }
  if (scale_ > 1) Copy(area);
}

QImage DeviceCopy::Image() const { return scale_ == 1 ? ViewImage(*bitmap_) : scaled_; }

QImage DeviceCopy::Logical() const {
  // Each block holds one pixel; the nearest of a block's pixels is one of them.
  const QImage logical =
      scale_ == 1
          ? ViewImage(*bitmap_)
          : scaled_.scaled(scaled_.size() / scale_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return logical.convertToFormat(QImage::Format_RGB888);
}

bool DeviceCopy::Fits(int scale) const {
  if (scale != scale_) return false;
  return scale == 1 || scaled_.size() == QSize(bitmap_->Width(), bitmap_->Height()) * scale;
}

void DeviceCopy::Copy(Rect area) {
  area = Intersection(area, {0, 0, bitmap_->Width(), bitmap_->Height()});
  if (area.Empty()) return;
  const int s = scale_;
  const std::size_t rowBytes = static_cast<std::size_t>(area.Width()) * s * sizeof(QRgb);
  uchar* const bits = scaled_.bits();
  const qsizetype stride = scaled_.bytesPerLine();
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* from =
        bitmap_->Data() + static_cast<std::size_t>(y) * bitmap_->Width() + area.left;
    uchar* const first = bits + static_cast<qsizetype>(y) * s * stride +
                         static_cast<std::size_t>(area.left) * s * sizeof(QRgb);
    auto* to = reinterpret_cast<QRgb*>(first);
    for (int x = area.left; x < area.right; ++x, ++from) {
      for (int i = 0; i < s; ++i) *to++ = *from;
    }
    for (int i = 1; i < s; ++i) std::memcpy(first + i * stride, first, rowBytes);
  }
}

void DeviceCopy::Paint(QPainter& painter, const QRect& dirty, QPoint origin) {
  const QRect area = dirty.translated(-origin);
  const int scale = WholeScale(painter);
  if (scale != 0) {
    if (!Fits(scale)) Reset(*bitmap_, scale);
    // In device pixels, so that the painter copies rows rather than scales, which it does even
    // at 1 to 1 when its transformation is a scale.
    const QRect source(area.topLeft() * scale, area.size() * scale);
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale), true);
    painter.drawImage(dirty.topLeft() * scale, Image(), source);
    painter.restore();
    return;
  }
  if (!Fits(1)) Reset(*bitmap_, 1.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRectF(dirty), Image(), QRectF(area));
}

}  // namespace tarvine::ui
