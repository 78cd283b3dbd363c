// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/single_instance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

namespace tarvine::ui {
namespace {

TEST(SingleInstance, ASecondHolderIsRefusedWhileTheFirstLives) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvine.lock");
  SingleInstance first(path);
  ASSERT_TRUE(first.Acquire());
  SingleInstance second(path);
  EXPECT_FALSE(second.Acquire());
}

TEST(SingleInstance, ALockLeftByADeadCopyIsTakenOver) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvine.lock");
  QProcess gone;
  gone.start(QStringLiteral("true"));
  ASSERT_TRUE(gone.waitForFinished());
  const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
  QFile lock(path);
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(deadPid) + "\ntarvine\n" + QSysInfo::machineHostName().toUtf8() +
             "\n");
  lock.close();
  SingleInstance next(path);
  EXPECT_TRUE(next.Acquire());
}

// A program the holder started, such as the help viewer, outlives it without keeping the lock.
TEST(SingleInstance, TheLockGoesWithItsHolderNotWithTheProgramsItStarted) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvine.lock");
  QProcess child;
  {
    SingleInstance first(path);
    ASSERT_TRUE(first.Acquire());
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
  }
  SingleInstance next(path);
  EXPECT_TRUE(next.Acquire());
  child.kill();
  child.waitForFinished();
}

}  // namespace
}  // namespace tarvine::ui
