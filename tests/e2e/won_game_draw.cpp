// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what the game should show, for comparison with screenshots of it:
//   won_game_draw lines OUT.png LINE...     the low-times window's list holding these lines
//   won_game_draw message OUT.png TEXT      the plain message box of the game with this text
//   won_game_draw prompt OUT.png TEXT NAME  the name prompt with this text, offering this name

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "ui/cardshs.h"
#include "ui/dialogs.h"

namespace {

bool SaveList(tarvine::ui::TForm2& form, const char* path) {
  form.show();
  QApplication::processEvents();
  return form.Memo1->grab().save(QString::fromLocal8Bit(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "lines") == 0) {
    QStringList lines;
    for (int i = 3; i < argc; ++i) lines << QString::fromLocal8Bit(argv[i]);
    tarvine::ui::TForm2 form([&lines] { return lines; });
    return SaveList(form, argv[2]) ? 0 : 1;
  }
  const bool message = argc == 4 && std::strcmp(argv[1], "message") == 0;
  const bool prompt = argc == 5 && std::strcmp(argv[1], "prompt") == 0;
  if (message || prompt) {
    // The game's own box, drawn once it shows and then closed. Its text cursor stays on, as the
    // game's blinking one is at times.
    QApplication::setCursorFlashTime(0);
    bool saved = false;
    QTimer::singleShot(0, [&saved, path = argv[2]] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      // In front, as the player sees the game's, its field showing the focus.
      box->activateWindow();
      for (int i = 0; i < 200 && !box->isActiveWindow(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
      }
      saved = box->grab().save(QString::fromLocal8Bit(path));
      box->close();
    });
    tarvine::ui::QtDialogs dialogs;
    const QString text = QString::fromLocal8Bit(argv[3]);
    if (message) {
      dialogs.Message(QStringLiteral("tarvine"), text);
    } else {
      dialogs.Input(QStringLiteral("Congrats!"), text, QString::fromLocal8Bit(argv[4]));
    }
    return saved ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: won_game_draw lines OUT.png LINE...\n"
               "       won_game_draw message OUT.png TEXT\n"
               "       won_game_draw prompt OUT.png TEXT NAME\n");
  return 2;
}
