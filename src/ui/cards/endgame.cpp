// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game, the low-times window and the clearing of the low times.

#include <QDialog>

#include "core/rules/lowtimes.h"
#include "ui/app_names.h"
#include "ui/cards/form1.h"
#include "ui/cardshs.h"
#include "ui/dialogs.h"

namespace tarvine::ui {

// Finishes a game and keeps the low times. EndGame stops the timer and clears the carried
// picture's visible flag, then PlanEndGame decides what follows: a new best time, a message, an
// entry in the low times. The plan is made before BestTime changes, so it is given the old value.
// The menu handlers show or reset the low times.
void TForm1::EndGame(bool won) {
  game.Window.Panel1Time = game.ElapsedTime;
  game.Window.Timer1Interval = 0;
  game.Window.TempPicVisible = false;
  MirrorState();

  const EndGamePlan plan = PlanEndGame(game.ElapsedTime, won, BestTime, lowTimes, game.CheatMode);
  if (plan.NewBestTime) {
    ShowLabel1(QString::fromStdString(plan.Label1Text));
    BestTime = game.ElapsedTime;
  }
  if (plan.ShowMessage) {
    dialogs_.Message(ProgramFileName(), QString::fromStdString(plan.Message));
  }
  if (!plan.RecordLowTime) return;

  const QString previous = QString::fromStdString(PlayerName);
  const std::optional<QString> typed = dialogs_.Input(QString::fromLatin1(kNamePromptCaption),
                                                      QString::fromLatin1(kNamePrompt), previous);
  // Cancelling the prompt keeps the previous name; the time is recorded either way.
  PlayerName = typed.value_or(previous).toStdString();
  InsertLowTime(lowTimes, TLowTime{PlayerName, static_cast<std::int16_t>(game.ElapsedTime)});
  if (Form2) dialogs_.ShowModal(*Form2);
}

void TForm1::HighScores1Click() {
  if (Form2) dialogs_.ShowModal(*Form2);
}

void TForm1::ClearHighScores1Click() {
  if (dialogs_.Confirm(QStringLiteral("Confirm"), QString::fromLatin1(kClearLowTimesQuestion),
                       BoxIcon::Question)) {
    lowTimes = DefaultLowTimes();
  }
}

QStringList TForm1::LowTimesLines() const {
  QStringList lines;
  // The core:: is needed: inside this member the bare name would find the member itself, which
  // takes no argument.
  for (const std::string& line : core::LowTimesLines(lowTimes)) {
    lines << QString::fromStdString(line);
  }
  return lines;
}

}  // namespace tarvine::ui
