#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/dialogs.h"

namespace tarvine::ui {
namespace {

// Runs with a scale factor of 2 as a test of its own (see CMakeLists.txt).
TEST(DenseScreen, TheTableIsScaledByWholePixels) {
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  const QImage shown = form.Base->grab().toImage();
  const int ratio = static_cast<int>(shown.devicePixelRatio());
  if (ratio < 2) GTEST_SKIP() << "the screen is not dense";
  ASSERT_EQ(shown.width(), form.Base->width() * ratio);
  const Bitmap& table = form.table.Base;
  int mismatches = 0;
  for (int y = 0; y < form.Base->height(); ++y) {
    for (int x = 0; x < form.Base->width(); ++x) {
      const Rgb want = table.Pixel(x, y);
      for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
          const QColor got = shown.pixelColor(x * ratio + dx, y * ratio + dy);
          if (got != QColor(want.r, want.g, want.b)) ++mismatches;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace tarvine::ui
