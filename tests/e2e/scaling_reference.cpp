// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the table bitmap of the game's first deal, drawn at the window's initial size, to the
// PNG file named by the argument. Run under the same frozen time of day as the game, it deals the
// same cards, so a screenshot of the game can be compared with it pixel by pixel.

#include <QApplication>

#include "support/ui/scripted_dialogs.h"
#include "ui/bitmap_image.h"
#include "ui/cards/form1.h"

int main(int argc, char** argv) {
  using namespace tarvine::ui;
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  QCoreApplication::processEvents();
  return ToImage(form.session.table.Base).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
