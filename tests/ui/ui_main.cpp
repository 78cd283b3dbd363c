// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run on Qt's offscreen platform, each test program in a directory of its own,
// so the files the game reads and writes in the current directory start absent.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir scratch;
  if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 2;
  return RUN_ALL_TESTS();
}
