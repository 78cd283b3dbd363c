// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include "core/session/texts.h"
#include "core/session/view.h"
#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/cardshs.h"
#include "ui/texts.h"

namespace tarvine::ui {

void DescribeMainWindow(TForm1& form) {
  form.Base->setAccessibleName(ToQString(kTableName));
  form.TempPic->setAccessibleName(ToQString(kCarriedName));
  form.DealButton->setAccessibleDescription(ToQString(kDealHint));
  form.PauseButton->setAccessibleDescription(ToQString(kPauseDescription));
  form.Panel1->setAccessibleDescription(ToQString(kClockDescription));
  form.Label1->setAccessibleDescription(ToQString(kLabel1Description));
  form.CheatList1->setAccessibleName(ToQString(kSuitListName));
  form.CheatList1->setAccessibleDescription(ToQString(kSuitListDescription));
  form.CheatList2->setAccessibleName(ToQString(kRankListName));
  form.CheatList2->setAccessibleDescription(ToQString(kRankListDescription));
  form.PopupMenu1->setAccessibleName(ToQString(kPopupName));
}

void DescribeTable(TForm1& form, const SessionView& view) {
  form.Base->setAccessibleDescription(ToQString(view.TableDescription));
  form.TempPic->setAccessibleDescription(ToQString(view.CarriedDescription));
}

void DescribeLowTimesWindow(TForm2& form) {
  form.Memo1->setAccessibleName(ToQString(kLowTimesListName));
  form.Memo1->setAccessibleDescription(ToQString(kLowTimesListDescription));
}

}  // namespace tarvine::ui
