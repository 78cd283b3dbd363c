// SPDX-License-Identifier: GPL-3.0-or-later
// The table widget paints from a 32-bit copy of Base that only the rectangles the core redraws
// bring up to date; after every step of play it must show Base exactly. Runs also at device
// scales 2 and 3 (see CMakeLists.txt), where each pixel of Base is a whole block of the copy.

#include <QImage>
#include <random>

#include "form1_fixture.h"
#include "ui/bitmap_image.h"
#include "ui/device_copy.h"

namespace tarvine::ui {
namespace {

class TableCopy : public Form1Test {
 protected:
  // Base as the copy must hold it at the widget's device scale.
  QImage Expected() const {
    const int scale = DeviceCopy::ScaleFor(form.Base->devicePixelRatioF());
    const QImage base = ToImage(form.session.table.Base);
    return base.scaled(base.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
  }

  // A point on the table: the middle of a pile's top card as a deal leaves it, or anywhere.
  QPoint Somewhere(std::mt19937& random) const {
    if (random() % 2 == 0) {
      return {static_cast<int>(random() % form.Client->width()),
              static_cast<int>(random() % form.Base->height())};
    }
    const int col = 1 + static_cast<int>(random() % 4);
    const int row = 1 + static_cast<int>(random() % 4);
    return PileCentre(col, row, static_cast<int>(random() % 2) * 13 + 27);
  }
};

TEST_F(TableCopy, EqualsBaseAfterEveryStepOfPlay) {
  std::mt19937 random(20261226);
  int moved = 0;
  for (int game = 0; game < 4; ++game) {
    DealFrom(1000 + game);
    for (int step = 0; step < 60; ++step) {
      SCOPED_TRACE(testing::Message() << "game " << game << ", step " << step);
      const std::uint32_t kind = random() % 8;
      if (kind == 0) {
        form.Choose(Command::Undo);
      } else {
        const QPoint from = Somewhere(random);
        const QPoint to = Somewhere(random);
        Press(from);
        Move(to);
        moved += form.TempPic->isVisible() ? 1 : 0;
        Release(to);
      }
      ASSERT_EQ(form.Base->Copy(), Expected());
    }
  }
  // The steps must have moved cards, or only whole deals would have been copied.
  EXPECT_GT(moved, 20);
}

}  // namespace
}  // namespace tarvine::ui
