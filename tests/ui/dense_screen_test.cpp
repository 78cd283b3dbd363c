// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "support/ui/scripted_dialogs.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {
namespace {

// Runs as a test of its own with a scale factor of 2 (see CMakeLists.txt).
TEST(DenseScreen, TheTableIsScaledByWholePixels) {
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  const QImage shown = form.tableImage->grab().toImage();
  const int ratio = static_cast<int>(shown.devicePixelRatio());
  ASSERT_GE(ratio, 2) << "run with QT_SCALE_FACTOR=2";
  ASSERT_EQ(shown.width(), form.tableImage->width() * ratio);
  const Bitmap& table = form.session.table.Base;
  int mismatches = 0;
  for (int y = 0; y < form.tableImage->height(); ++y) {
    for (int x = 0; x < form.tableImage->width(); ++x) {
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
