// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "core/files/disk_storage.h"
#include "core/files/savefiles.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/cards/form1.h"

namespace tarvine::ui {
namespace {

TEST(StartUp, ReadsTheSettingsFileAndWritesItBackOnClose) {
  Settings saved;
  saved.PlayerName = "Eve";
  saved.Autopause = false;
  saved.DragCards = false;
  saved.Table[1] = {"Fay", 42};
  DiskStorage disk;
  ASSERT_TRUE(WriteSettingsFile(disk, saved));

  ScriptedDialogs dialogs;
  {
    TForm1 form(dialogs);
    EXPECT_EQ(form.session.PlayerName, "Eve");
    EXPECT_FALSE(form.autopauseItem->isChecked());
    EXPECT_FALSE(form.dragCardsItem->isChecked());
    EXPECT_EQ(form.session.lowTimes, saved.Table);
    EXPECT_EQ(form.session.BestTime, 9999);
    form.dragCardsItem->trigger();
    form.close();
  }
  Settings written;
  ReadSettingsFile(disk, written);
  saved.DragCards = true;
  EXPECT_EQ(written, saved);
  EXPECT_TRUE(dialogs.shown.empty());
  QFile::remove(QString::fromLatin1(kSettingsFileName));
}

TEST(StartUp, WithoutFilesTheDefaultsHold) {
  QFile::remove(QString::fromLatin1(kSettingsFileName));
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  EXPECT_EQ(form.session.PlayerName, "New Player");
  EXPECT_TRUE(form.autopauseItem->isChecked());
  EXPECT_TRUE(form.dragCardsItem->isChecked());
  EXPECT_EQ(form.session.lowTimes, DefaultLowTimes());
  EXPECT_EQ(form.session.game.ReserveCount, 16);
}

}  // namespace
}  // namespace tarvine::ui
