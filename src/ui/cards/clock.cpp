// The game clock, the pause cover and autopause.

#include <QAction>
#include <QPushButton>

#include "core/table.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {

void TForm1::Timer1Timer() {
  const bool active = MainWindowActive();
  if (!(!active && Autopause1->isChecked() && !Paused) && game.ElapsedTime <= 9998) {
    ++game.ElapsedTime;
    game.Window.Panel1Caption = ClockCaption(game.ElapsedTime);
    MirrorState();
    return;
  }
  if (!active) PauseButtonClick();
}

void TForm1::PauseButtonClick() {
  const int cw = Client->width();
  if (Paused) {
    PauseButton->setGeometry(geometry::ButtonLeft(cw), 41, 89, 40);
    Paused = false;
    PauseButton->setText(QStringLiteral("Pause"));
    Pause1->setText(QStringLiteral("Pause"));
    Deal1->setEnabled(true);
    if (game.Window.Undo1Visible) game.Window.Timer1Interval = game.Window.Timer1Tag;
  } else {
    game.Window.Timer1Interval = 0;
    PauseButton->move(0, 0);
    PauseButton->setText(QStringLiteral("Resume"));
    Pause1->setText(QStringLiteral("Resume"));
    PauseButton->resize(cw, Client->height());
    Paused = true;
    Deal1->setEnabled(false);
  }
  MirrorState();
}

void TForm1::ResizePauseButton() {
  if (Paused) {
    PauseButton->resize(Client->width(), Client->height());
  } else {
    PauseButton->move(geometry::ButtonLeft(Client->width()), PauseButton->y());
  }
}

}  // namespace tarvine::ui
