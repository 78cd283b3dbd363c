// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what the game should show, for comparison with screenshots of it:
//   won_game_draw lines OUT.png LINE...                  the low-times window's list holding
//                                                        these lines
//   won_game_draw message OUT.png TEXT [OUT.png TEXT]... the plain message box of the game with
//                                                        each text
//   won_game_draw prompt OUT.png TEXT NAME               the name prompt with this text, offering
//                                                        this name

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QStringList>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

#include "ui/cardshs.h"
#include "ui/dialogs.h"

namespace {

bool SaveList(tarvine::ui::TForm2& form, const char* path) {
  form.show();
  QApplication::processEvents();
  return form.lowTimesText->grab().save(QString::fromLocal8Bit(path));
}

// Shows a box of the game's with `show`, and once it is up and active, as the player sees the
// game's with its field showing the focus, saves its picture to `path` and closes it.
bool SaveBox(const char* path, const std::function<void()>& show) {
  bool saved = false;
  QTimer::singleShot(0, [&saved, path] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    box->activateWindow();
    const QDeadlineTimer patience(60000);
    while (!box->isActiveWindow() && !patience.hasExpired()) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(10);
    }
    saved = box->grab().save(QString::fromLocal8Bit(path));
    box->close();
  });
  show();
  return saved;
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
  const bool message = argc >= 4 && argc % 2 == 0 && std::strcmp(argv[1], "message") == 0;
  const bool prompt = argc == 5 && std::strcmp(argv[1], "prompt") == 0;
  if (message || prompt) {
    // The game's text cursor blinks; the drawing's stays on, as the game's is at times.
    QApplication::setCursorFlashTime(0);
    tarvine::ui::QtDialogs dialogs;
    if (prompt) {
      const bool saved = SaveBox(argv[2], [&] {
        dialogs.Input(QStringLiteral("Congrats!"), QString::fromLocal8Bit(argv[3]),
                      QString::fromLocal8Bit(argv[4]));
      });
      return saved ? 0 : 1;
    }
    for (int i = 2; i < argc; i += 2) {
      const bool saved = SaveBox(argv[i], [&] {
        dialogs.Message(QStringLiteral("tarvine"), QString::fromLocal8Bit(argv[i + 1]));
      });
      if (!saved) return 1;
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: won_game_draw lines OUT.png LINE...\n"
               "       won_game_draw message OUT.png TEXT [OUT.png TEXT]...\n"
               "       won_game_draw prompt OUT.png TEXT NAME\n");
  return 2;
}
