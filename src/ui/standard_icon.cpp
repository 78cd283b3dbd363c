// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/standard_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <optional>

namespace tarvine::ui {
namespace {

// Puts off the style's icon lookup behind an icon engine. DeferredStandardIcon stores just the
// enum value; the first call that needs the picture goes through Icon(), which looks it up and
// keeps it in icon_ for later calls.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(QStyle::StandardPixmap which) : which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  // The size comes already multiplied by the scale; the icon multiplies it again.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // A size of 32 by 32 at scale 2 asks for 16 by 16 at ratio 2, which is 32 by 32 device pixels
    // again.
    return Icon().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  // A copy made before the lookup does its own later; one made after it carries the icon along.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!icon_) icon_ = QApplication::style()->standardIcon(which_);
    return *icon_;
  }

  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredStandardIcon(QStyle::StandardPixmap which) {
  // The QIcon owns the engine and deletes it.
  return QIcon(new DeferredIconEngine(which));
}

}  // namespace tarvine::ui
