// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare Qt main window of the game's size with a menu
// bar of the same menus, a status line and nothing drawn.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "core/layout/geometry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
  game->addAction(QStringLiteral("&Deal"));
  game->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close);
  window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("Autopause"));
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
  window.setCentralWidget(new QLabel(QStringLiteral("Time: 0 ")));
  window.resize(tarvine::geometry::InitialClientWidth,
                tarvine::geometry::InitialClientHeight + window.menuBar()->sizeHint().height());
  window.show();
  return app.exec();
}
