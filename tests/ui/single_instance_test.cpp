// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/single_instance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

namespace tarvine::ui {
namespace {

// Checks the outcomes of taking a lock file: acquired, refused because another copy holds it, or
// unavailable with a reason. Each test puts its lock path in a temporary directory of its own, so
// the tests cannot meet on one file. What differs is the state Acquire finds there: a living
// holder, a path that cannot be used, a file naming an ended process, or a lock whose holder is
// gone while its child still runs.
TEST(SingleInstance, ASecondHolderIsRefusedWhileTheFirstLives) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvine.lock");
  SingleInstance first(path);
  ASSERT_EQ(first.Acquire(), SingleInstance::Outcome::Acquired);
  SingleInstance second(path);
  EXPECT_EQ(second.Acquire(), SingleInstance::Outcome::AnotherCopy);
}

// A lock that cannot be taken at all tells nothing of another copy.
TEST(SingleInstance, ALockThatCannotBeTakenIsUnavailableWithItsReason) {
  struct Case {
    const char* what;
    const char* lock;  // in a fresh directory that also holds a plain file "plain"
    const char* reason;
  };
  const Case cases[] = {
      {"the lock's name is a directory", "held", "Is a directory"},
      {"its directory is missing", "gone/tarvine.lock", "No such file or directory"},
      {"its directory is a file", "plain/tarvine.lock", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("held")));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    const QString path = dir.filePath(QString::fromUtf8(c.lock));
    SingleInstance instance(path);
    EXPECT_EQ(instance.Acquire(), SingleInstance::Outcome::Unavailable);
    // The reason is the path as it was given, a colon and the system's text, so the second case
    // ends in "gone/tarvine.lock: No such file or directory".
    EXPECT_EQ(instance.Reason(), path + QStringLiteral(": ") + QString::fromUtf8(c.reason));
  }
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
  // A process id has meaning only on the machine that gave it, so the third line names this host.
  lock.write(QByteArray::number(deadPid) + "\ntarvine\n" + QSysInfo::machineHostName().toUtf8() +
             "\n");
  // Closing flushes the buffered text, so Acquire meets the complete file.
  lock.close();
  SingleInstance next(path);
  EXPECT_EQ(next.Acquire(), SingleInstance::Outcome::Acquired);
}

// A program the holder started, such as the help viewer, outlives it without keeping the lock.
TEST(SingleInstance, TheLockGoesWithItsHolderNotWithTheProgramsItStarted) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvine.lock");
  // Declared outside the block so that the child outlives the first holder.
  QProcess child;
  {
    SingleInstance first(path);
    ASSERT_EQ(first.Acquire(), SingleInstance::Outcome::Acquired);
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
  }
  SingleInstance next(path);
  EXPECT_EQ(next.Acquire(), SingleInstance::Outcome::Acquired);
  // Ends the child now, not after its 30 seconds.
  child.kill();
  child.waitForFinished();
}

}  // namespace
}  // namespace tarvine::ui
