// Draws what the game should show, for comparison with screenshots of it:
//   won_game_draw lines OUT.png LINE...     the low-times window's list holding these lines
//   won_game_draw message OUT.png TEXT      the plain message box of the game with this text

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTextEdit>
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
  if (argc == 4 && std::strcmp(argv[1], "message") == 0) {
    // The game's own box, drawn once it shows and then closed.
    bool saved = false;
    QTimer::singleShot(0, [&saved, path = argv[2]] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      saved = box->grab().save(QString::fromLocal8Bit(path));
      box->close();
    });
    tarvine::ui::QtDialogs dialogs;
    dialogs.Message(QStringLiteral("tarvine"), QString::fromLocal8Bit(argv[3]));
    return saved ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: won_game_draw lines OUT.png LINE...\n"
               "       won_game_draw message OUT.png TEXT\n");
  return 2;
}
