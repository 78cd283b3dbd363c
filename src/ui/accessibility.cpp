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
  form.tableImage->setAccessibleName(ToQString(kTableName));
  form.carriedImage->setAccessibleName(ToQString(kCarriedName));
  form.dealButton->setAccessibleDescription(ToQString(kDealHint));
  form.pauseButton->setAccessibleDescription(ToQString(kPauseDescription));
  form.clockPanel->setAccessibleDescription(ToQString(kClockDescription));
  form.statusText->setAccessibleDescription(ToQString(kLabel1Description));
  form.suitList->setAccessibleName(ToQString(kSuitListName));
  form.suitList->setAccessibleDescription(ToQString(kSuitListDescription));
  form.rankList->setAccessibleName(ToQString(kRankListName));
  form.rankList->setAccessibleDescription(ToQString(kRankListDescription));
  form.reserveMenu->setAccessibleName(ToQString(kPopupName));
}

void DescribeTable(TForm1& form, const SessionView& view) {
  form.tableImage->setAccessibleDescription(ToQString(view.TableDescription));
  form.carriedImage->setAccessibleDescription(ToQString(view.CarriedDescription));
}

void FollowTheCursor(TForm1& form, const SessionView& view) {
  TableImage& table = *form.tableImage;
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
  table.AnnouncementSerial = view.AnnouncementSerial;
  if (focusMoved) FocusThePlace(table);
  if (told && !view.Announcement.empty()) form.announcer->Say(ToQString(view.Announcement));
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
  form.lowTimesText->setAccessibleName(ToQString(kLowTimesListName));
  form.lowTimesText->setAccessibleDescription(ToQString(kLowTimesListDescription));
}

}  // namespace tarvine::ui
