// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "core/session/texts.h"
#include "core/session/view.h"
#include "ui/announcer.h"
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

void FollowTheCursor(TForm1& form, const SessionView& view) {
  TableImage& table = *form.Base;
  if (view.DescriptionSerial != table.PlacesSerial || table.Places.empty()) {
    const std::vector<PlaceView> before = std::move(table.Places);
    table.Places.assign(view.Places.begin(), view.Places.end());
    table.PlacesSerial = view.DescriptionSerial;
    // A tool that keeps the places' names learns of each new one.
    for (std::size_t i = 0; i < table.Places.size() && i < before.size(); ++i) {
      if (table.Places[i].Name == before[i].Name) continue;
      QAccessibleEvent renamed(&table, QAccessible::NameChanged);
      renamed.setChild(static_cast<int>(i));
      QAccessible::updateAccessibility(&renamed);
    }
  }
  const bool focusMoved =
      view.CursorVisible && (view.CursorIndex != table.CursorIndex || !table.CursorVisible);
  table.CursorIndex = view.CursorIndex;
  table.CursorVisible = view.CursorVisible;
  const bool told = view.AnnouncementSerial != table.AnnouncementSerial;
  if (told || view.Announcement != table.AnnouncementText) {
    table.AnnouncementText = view.Announcement;
    table.Announcement = ToQString(view.Announcement);
  }
  table.AnnouncementSerial = view.AnnouncementSerial;
  if (focusMoved) FocusThePlace(table);
  if (told && !table.Announcement.isEmpty()) {
    form.Speaker->Say(table.Announcement);
  }
}

void FocusThePlace(TableImage& table) {
  if (!table.hasFocus() || !table.CursorVisible || table.CursorIndex >= table.Places.size()) {
    return;
  }
  QAccessibleEvent focus(&table, QAccessible::Focus);
  focus.setChild(static_cast<int>(table.CursorIndex));
  QAccessible::updateAccessibility(&focus);
}

void DescribeLowTimesWindow(TForm2& form) {
  form.Memo1->setAccessibleName(ToQString(kLowTimesListName));
  form.Memo1->setAccessibleDescription(ToQString(kLowTimesListDescription));
}

}  // namespace tarvine::ui
