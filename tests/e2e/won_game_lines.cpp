// Draws the low-times window's list as it shows the given lines, for comparison with a
// screenshot of the running game: won_game_lines OUT.png LINE...

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTextEdit>
#include <cstdio>

#include "ui/cardshs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: won_game_lines OUT.png LINE...\n");
    return 2;
  }
  QStringList lines;
  for (int i = 2; i < argc; ++i) lines << QString::fromLocal8Bit(argv[i]);
  tarvine::ui::TForm2 form([&lines] { return lines; });
  form.show();
  QApplication::processEvents();
  return form.Memo1->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
