// SPDX-License-Identifier: GPL-3.0-or-later
// The table widget paints from a 32-bit copy of the table bitmap that only the rectangles the core
// redraws bring up to date; after every step of play it must show the table bitmap exactly. Runs
// also at device scales 2 and 3 (see CMakeLists.txt), where each pixel of the table bitmap is a
// whole block of the copy.

#include <QImage>

#include "form1_fixture.h"
#include "support/random_player.h"
#include "ui/bitmap_image.h"
#include "ui/device_copy.h"

namespace tarvine::ui {
namespace {

class TableCopy : public Form1Test {
 protected:
  // The table bitmap as the copy must hold it at the widget's device scale.
  QImage Expected() const {
    const int scale = DeviceCopy::ScaleFor(form.tableImage->devicePixelRatioF());
    const QImage base = ToImage(form.session.table.Base);
    return base.scaled(base.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
  }
};

// The player's steps go through the rules and the session, as the window's input does; with
// cheats they edit the table through cheat mode's menus too.
TEST_F(TableCopy, EqualsBaseAfterEveryStepOfPlay) {
  RandomPlayer player(20261226, true);
  int changed = 0;
  for (int game = 0; game < 4; ++game) {
    DealFrom(1000 + game);
    for (int step = 0; step < 100; ++step) {
      SCOPED_TRACE(testing::Message() << "game " << game << ", step " << step);
      const Bitmap before = form.session.table.Base;
      form.Route([&] { player.Step(form.session.game, form.session); });
      changed += form.session.table.Base == before ? 0 : 1;
      ASSERT_EQ(form.tableImage->Copy(), Expected());
    }
  }
  // Steps that drew nothing would show nothing.
  EXPECT_GT(changed, 100);
}

}  // namespace
}  // namespace tarvine::ui
