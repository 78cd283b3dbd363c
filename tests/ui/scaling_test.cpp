// SPDX-License-Identifier: GPL-3.0-or-later
// Play on a dense screen: runs in the dense-screen runs, with a scale factor of 2 and of 1.5 (see
// CMakeLists.txt). Positions stay logical, so the pile under the pointer is the one drawn there.

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/drawing/table.h"
#include "form1_fixture.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

class DenseScreenPlay : public Form1Test {
 protected:
  DenseScreenPlay() { DealFrom(12345); }

  // What the table widget shows of a rectangle of the table, carried cards included, on the
  // screen's device pixels.
  QImage Shown(const QRect& area) const {
    return form.tableImage->grab(area).toImage().convertToFormat(QImage::Format_RGB888);
  }

  // The pixels of what the table widget shows of the area whose colour is none of the picture's
  // pixels that the screen pixel covers: a blend, where scaling smoothed.
  int BlendedPixels(const QRect& area, const QImage& picture) const {
    const QImage shown = Shown(area);
    const qreal ratio = form.tableImage->devicePixelRatioF();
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
  const int cw = form.clientArea->width();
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
    ASSERT_TRUE(form.carriedImage->isVisible());
    EXPECT_EQ(form.session.game.SourceCol, c.col);
    EXPECT_EQ(form.session.game.SourceRow, c.row);
    Release(c.at);
    EXPECT_FALSE(form.carriedImage->isVisible());
  }
}

// A device pixel is covered by one logical pixel, the one whose area holds it: Qt reports a
// position between two logical pixels, and the press there lands on the one drawn under it.
TEST_F(DenseScreenPlay, APressLandsOnTheLogicalPixelDrawnUnderIt) {
  const qreal ratio = form.devicePixelRatioF();
  ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR above 1";
  // The press, the cursor placed where the system would say it is: at whole logical pixels.
  const auto pressAndRelease = [this](QPointF client, const std::function<void()>& whilePressed) {
    const QPointF local = QPointF(InWindow(form.clientArea, {0, 0})) + client;
    const QPointF global = form.windowHandle()->mapToGlobal(local);
    QCursor::setPos(global.toPoint());
    QCoreApplication::processEvents();
    for (const bool press : {true, false}) {
      QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
      qt_handleMouseEvent(form.windowHandle(), local, global, press ? Qt::LeftButton : Qt::NoButton,
                          Qt::LeftButton,
                          press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, {},
                          QTest::lastMouseTimestamp);
      QCoreApplication::processEvents();
      if (press) whilePressed();
    }
  };
  // Where the first and the last device pixel of a logical pixel begin.
  const auto first = [ratio](int pixel) { return std::ceil(pixel * ratio) / ratio; };
  const auto last = [ratio](int pixel) { return (std::ceil((pixel + 1) * ratio) - 1) / ratio; };
  // The stack (2, 2) begins at x 88; the pixel before that edge shows the gap.
  const int edge = geometry::PileLeft(form.clientArea->width(), 2);
  struct Case {
    qreal x;
    bool picked;
    int left;  // of the carried image, centred on the pixel pressed
  };
  const Case cases[] = {{last(edge - 1), false, 0},
                        {first(edge), true, edge - 27},
                        {last(edge + 12), true, edge + 12 - 27}};
  const int y = PileCentre(2, 2).y();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x);
    DealFrom(12345);
    pressAndRelease({c.x, y + 0.0}, [&] {
      EXPECT_EQ(form.carriedImage->isVisible(), c.picked);
      if (c.picked) {
        EXPECT_EQ(form.session.game.SourceCol, 2);
        EXPECT_EQ(form.carriedImage->x(), c.left);
      }
    });
  }
}

TEST_F(DenseScreenPlay, TheTableAndTheCarriedImageAreNeverSmoothed) {
  ASSERT_GT(form.devicePixelRatioF(), 1.0) << "run with QT_SCALE_FACTOR above 1";
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.carriedImage->isVisible());
  EXPECT_EQ(BlendedPixels(form.carriedImage->geometry(), ToImage(form.session.tempPicture)), 0);
  Release(PileCentre(1, 2));
  ASSERT_FALSE(form.session.game.Pile(1, 2).Empty);
  EXPECT_EQ(BlendedPixels(form.tableImage->rect(), ToImage(form.session.table.Base)), 0);
}

TEST_F(DenseScreenPlay, AtAWholeRatioTheCarriedImageIsItsPictureInWholeBlocks) {
  const qreal ratio = form.tableImage->devicePixelRatioF();
  if (ratio != std::round(ratio)) GTEST_SKIP() << "a fractional ratio";
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.carriedImage->isVisible());
  const QImage shown = Shown(form.carriedImage->geometry());
  const QImage picture = ToImage(form.session.tempPicture);
  const QSize size = picture.size() * static_cast<int>(ratio);
  ASSERT_EQ(shown.size(), size);
  EXPECT_EQ(shown, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace
}  // namespace tarvine::ui
