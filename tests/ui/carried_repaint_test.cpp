// SPDX-License-Identifier: GPL-3.0-or-later
// The carried cards on the screen while the pointer moves faster than the screen shows frames:
// the window repaints at most once a frame, each time the table beneath in one rectangle around
// everywhere the image has been since, and what it shows in the end is the image at the
// pointer's last place with the table, not a trace of the image, wherever it has been.

#include <QElapsedTimer>
#include <QImage>
#include <QScreen>

#include "form1_fixture.h"
#include "support/ui/paint_counter.h"
#include "ui/frame_pacer.h"

namespace tarvine::ui {
namespace {

class CarriedRepaint : public Form1Test {
 protected:
  CarriedRepaint() {
    DealFrom(12345);
    form.tableImage->installEventFilter(&tablePaints);
  }

  // What the window shows on the screen, as its backing store holds it.
  QImage OnScreen() const {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The part of the window's picture at a rectangle of the client area.
  QImage Shown(const QImage& window, const QRect& client) const {
    return window.copy(QRect(InWindow(form.clientArea, client.topLeft()), client.size()));
  }

  const int frame = form.findChild<FramePacer*>()->FrameMilliseconds();
  PaintCounter tablePaints;  // the table widget paints the carried cards too
};

TEST_F(CarriedRepaint, AtMostOneRepaintAFrameAndTheLastPlaceShown) {
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.carriedImage->isVisible());

  struct Case {
    const char* what;
    int moves;
    int step;  // pixels right and down a move
  };
  const Case cases[] = {{"a few small moves", 5, 2},
                        {"many small moves", 40, 1},
                        {"moves farther than the image is wide", 8, 30}};
  const QPoint start(60, 150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Move(start);
    QTest::qWait(3 * frame);
    const QRect first = form.carriedImage->geometry();
    tablePaints.paints = 0;
    tablePaints.mostRectangles = 0;
    QElapsedTimer moving;
    moving.start();
    for (int i = 1; i <= c.moves; ++i) {
      Move(start + QPoint(i * c.step, i * c.step / 2));
      QCoreApplication::processEvents();
    }
    const QRect last = form.carriedImage->geometry();
    // The last repaint is held back at most one frame.
    const QImage picture = form.carriedImage->Picture().convertToFormat(QImage::Format_RGB32);
    QImage window;
    for (int waited = 0; waited < 50 * frame; waited += frame) {
      window = OnScreen();
      if (Shown(window, last) == picture) break;
      QTest::qWait(frame);
    }
    EXPECT_EQ(Shown(window, last), picture);
    EXPECT_LE(tablePaints.paints, moving.elapsed() / frame + 2)
        << "over " << moving.elapsed() << " ms";
    // Strips and pieces would each go to the screen on their own.
    EXPECT_EQ(tablePaints.mostRectangles, 1);
    // Where the image was and is no more, the table shows again.
    const QImage table = form.tableImage->Copy();
    for (const QRect& was : {first, first.translated(c.step, c.step / 2)}) {
      const QRect uncovered(was.left(), was.top(), last.left() - was.left(), was.height());
      if (uncovered.width() <= 0) continue;
      EXPECT_EQ(Shown(window, uncovered), table.copy(uncovered)) << "at x " << was.left();
    }
  }
  Release(start);
}

}  // namespace
}  // namespace tarvine::ui
