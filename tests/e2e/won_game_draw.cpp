// Draws what the game should show, for comparison with screenshots of it:
//   won_game_draw lines OUT.png LINE...     the low-times window's list holding these lines
//   won_game_draw message OUT.png TEXT      the plain message box of the game with this text

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QTextEdit>
#include <cstdio>
#include <cstring>

#include "ui/cardshs.h"

namespace {

bool Save(QWidget& shown, QWidget& part, const char* path) {
  shown.show();
  QApplication::processEvents();
  return part.grab().save(QString::fromLocal8Bit(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "lines") == 0) {
    QStringList lines;
    for (int i = 3; i < argc; ++i) lines << QString::fromLocal8Bit(argv[i]);
    tarvine::ui::TForm2 form([&lines] { return lines; });
    return Save(form, *form.Memo1, argv[2]) ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "message") == 0) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tarvine"), QString::fromLocal8Bit(argv[3]),
                    QMessageBox::Ok);
    return Save(box, box, argv[2]) ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: won_game_draw lines OUT.png LINE...\n"
               "       won_game_draw message OUT.png TEXT\n");
  return 2;
}
