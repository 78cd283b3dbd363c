// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include "core/rules/table_words.h"
#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/cardshs.h"

namespace tarvine::ui {
namespace {

void SetDescription(QWidget* widget, const std::string& description) {
  const QString text = QString::fromStdString(description);
  if (widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
}

}  // namespace

void DescribeMainWindow(TForm1& form) {
  form.Base->setAccessibleName(QStringLiteral("Card table"));
  form.TempPic->setAccessibleName(QStringLiteral("Carried cards"));
  form.DealButton->setAccessibleDescription(QStringLiteral("Deal a new game"));
  form.PauseButton->setAccessibleDescription(QStringLiteral("Pause or resume the game"));
  form.Panel1->setAccessibleDescription(QStringLiteral("Game clock"));
  form.Label1->setAccessibleDescription(QStringLiteral("Time to beat, or the hint"));
  form.CheatList1->setAccessibleName(QStringLiteral("Cheat: suit or clock"));
  form.CheatList1->setAccessibleDescription(
      QStringLiteral("A suit opens the ranks; the clock items move the clock; or win the game"));
  form.CheatList2->setAccessibleName(QStringLiteral("Cheat: rank"));
  form.CheatList2->setAccessibleDescription(QStringLiteral("The rank of the card to put there"));
  form.PopupMenu1->setAccessibleName(QStringLiteral("Cheat: reserve"));
  UpdateTableDescription(form);
}

void UpdateTableDescription(TForm1& form) {
  SetDescription(form.Base, TableDescription(form.game));
  SetDescription(form.TempPic, CarriedWords(form.game));
}

void DescribeLowTimesWindow(TForm2& form) {
  form.Memo1->setAccessibleName(QStringLiteral("Low times"));
  form.Memo1->setAccessibleDescription(
      QStringLiteral("The ten lowest winning times and who won them"));
}

}  // namespace tarvine::ui
