// SPDX-License-Identifier: GPL-3.0-or-later
// Play on a dense screen: runs in the dense-screen runs, with a scale factor of 2 and of 1.5 (see
// CMakeLists.txt). Positions stay logical, so the pile under the pointer is the one drawn there.

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "form1_fixture.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

class DenseScreenPlay : public Form1Test {
 protected:
  DenseScreenPlay() { DealFrom(12345); }

  // The pixels of the widget's image on the screen whose colour is none of the picture's pixels
  // that the screen pixel covers: a blend, where scaling smoothed.
  static int BlendedPixels(QWidget* widget, const QImage& picture) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const qreal ratio = widget->devicePixelRatioF();
    auto covered = [ratio](int device, int limit) {
      const int first = static_cast<int>(std::floor(device / ratio));
      const int last = static_cast<int>(std::ceil((device + 1) / ratio)) - 1;
      return std::pair{std::min(first, limit - 1), std::min(last, limit - 1)};
    };
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y) {
      const auto [top, bottom] = covered(y, picture.height());
      for (int x = 0; x < shown.width(); ++x) {
        const auto [left, right] = covered(x, picture.width());
        bool found = false;
        for (int py = top; py <= bottom && !found; ++py) {
          for (int px = left; px <= right && !found; ++px) {
            found = shown.pixel(x, y) == picture.pixel(px, py);
          }
        }
        if (!found) ++blended;
      }
    }
    return blended;
  }
};

TEST_F(DenseScreenPlay, APressNamesThePileUnderThePointer) {
  ASSERT_GT(form.devicePixelRatioF(), 1.0) << "run with QT_SCALE_FACTOR above 1";
  struct Case {
    QPoint at;
    int col, row;
  };
  const int cw = form.Client->width();
  const Case cases[] = {
      {PileCentre(2, 2, 13 + 27), 2, 2},
      {PileCentre(2, 3, 13 + 27), 2, 3},
      {PileCentre(2, 4, 13 + 27), 2, 4},
      {PileCentre(3, 2, 13 + 27), 3, 2},
      {PileCentre(3, 3, 13 + 27), 3, 3},
      {PileCentre(3, 4, 13 + 27), 3, 4},
      {{cw - 30, 2 + 10}, 5, 1},
      {{cw - 30, 2 + 18 * 7 + 10}, 5, 8},
      {{cw - 30, 2 + 18 * 15 + 40}, 5, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pile (" << c.col << ", " << c.row << ")");
    DealFrom(12345);
    Press(c.at);
    ASSERT_TRUE(form.TempPic->isVisible());
    EXPECT_EQ(form.session.game.SourceCol, c.col);
    EXPECT_EQ(form.session.game.SourceRow, c.row);
    Release(c.at);
    EXPECT_FALSE(form.TempPic->isVisible());
  }
}

TEST_F(DenseScreenPlay, TheTableAndTheCarriedImageAreNeverSmoothed) {
  ASSERT_GT(form.devicePixelRatioF(), 1.0) << "run with QT_SCALE_FACTOR above 1";
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.TempPic->isVisible());
  EXPECT_EQ(BlendedPixels(form.TempPic, ToImage(form.session.tempPicture)), 0);
  Release(PileCentre(1, 2));
  ASSERT_FALSE(form.session.game.Pile(1, 2).Empty);
  EXPECT_EQ(BlendedPixels(form.Base, ToImage(form.session.table.Base)), 0);
}

TEST_F(DenseScreenPlay, AtAWholeRatioTheCarriedImageIsItsPictureInWholeBlocks) {
  const qreal ratio = form.TempPic->devicePixelRatioF();
  if (ratio != std::round(ratio)) GTEST_SKIP() << "a fractional ratio";
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.TempPic->isVisible());
  const QImage shown = form.TempPic->grab().toImage().convertToFormat(QImage::Format_RGB888);
  const QImage picture = ToImage(form.session.tempPicture);
  const QSize size = picture.size() * static_cast<int>(ratio);
  ASSERT_EQ(shown.size(), size);
  EXPECT_EQ(shown, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace
}  // namespace tarvine::ui
