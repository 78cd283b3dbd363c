// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/standard_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace tarvine::ui {
namespace {

// Whatever way a button asks for its picture, the deferred icon gives the style's own.
TEST(DeferredStandardIcon, DrawsTheStylesIconInEveryMode) {
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
    const QIcon style = QApplication::style()->standardIcon(which);
    const QIcon deferred = DeferredStandardIcon(which);
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), style.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
      SCOPED_TRACE(testing::Message() << which << " mode " << mode);
      // Both icons get the same request, so the expected sizes and pictures come from the running
      // style and no numbers are fixed here.
      EXPECT_EQ(deferred.actualSize(QSize(16, 16), mode), style.actualSize(QSize(16, 16), mode));
      EXPECT_EQ(deferred.pixmap(16, mode).toImage(), style.pixmap(16, mode).toImage());
      // At scale 1.5 a side of 17 is 25.5 device pixels, so the rounding has to agree too; at 2.0
      // it is a whole 34.
      for (const qreal scale : {1.5, 2.0}) {
        EXPECT_EQ(deferred.pixmap(QSize(17, 17), scale, mode).toImage(),
                  style.pixmap(QSize(17, 17), scale, mode).toImage());
      }
      QImage painted(20, 20, QImage::Format_ARGB32_Premultiplied);
      QImage expected = painted;
      // A new QImage holds undefined pixels, so both are cleared before they can be compared.
      painted.fill(Qt::transparent);
      expected.fill(Qt::transparent);
      {
        QPainter p(&painted);
        // The 16 pixel square leaves a margin of 2 on each side, where paint outside the rectangle
        // would show.
        deferred.paint(&p, QRect(2, 2, 16, 16), Qt::AlignCenter, mode);
      }
      {
        QPainter p(&expected);
        style.paint(&p, QRect(2, 2, 16, 16), Qt::AlignCenter, mode);
      }
      EXPECT_EQ(painted, expected);
    }
  }
}

}  // namespace
}  // namespace tarvine::ui
