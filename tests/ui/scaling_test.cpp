// Play on a dense screen: runs in the dense-screen run, with a scale factor of 2 (see
// CMakeLists.txt). Positions stay logical, so the pile under the pointer is the one drawn there.

#include <QImage>
#include <QPixmap>

#include "form1_fixture.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

class DenseScreenPlay : public Form1Test {
 protected:
  DenseScreenPlay() { DealFrom(12345); }

  static int Ratio(const QWidget* widget) { return static_cast<int>(widget->devicePixelRatioF()); }
};

TEST_F(DenseScreenPlay, APressNamesThePileUnderThePointer) {
  ASSERT_EQ(form.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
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
    EXPECT_EQ(form.game.SourceCol, c.col);
    EXPECT_EQ(form.game.SourceRow, c.row);
    Release(c.at);
    EXPECT_FALSE(form.TempPic->isVisible());
  }
}

TEST_F(DenseScreenPlay, TheCarriedImageIsScaledByWholePixels) {
  Press(PileCentre(2, 2, 13 + 27));
  ASSERT_TRUE(form.TempPic->isVisible());
  const QImage shown = form.TempPic->grab().toImage().convertToFormat(QImage::Format_RGB888);
  const int ratio = Ratio(form.TempPic);
  ASSERT_EQ(ratio, 2);
  const QImage picture = ToImage(form.tempPicture);
  ASSERT_EQ(shown.size(), picture.size() * ratio);
  EXPECT_EQ(shown,
            picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace
}  // namespace tarvine::ui
