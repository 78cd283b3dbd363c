// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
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
    table.Places.assign(view.Places.begin(), view.Places.end());
    table.PlacesSerial = view.DescriptionSerial;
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
  if (!table.hasFocus() || table.CursorIndex >= table.Places.size()) return;
  const int place = static_cast<int>(table.CursorIndex);
  if (focusMoved) {
    QAccessibleEvent focus(&table, QAccessible::Focus);
    focus.setChild(place);
    QAccessible::updateAccessibility(&focus);
  }
  // Qt 6.4 has no announcement event; a screen reader speaks a change of the focused object's
  // description (AT-SPI's object:property-change:accessible-description), which the focused
  // place's description, the words of the last move, makes.
  if (told && !table.Announcement.isEmpty()) {
    QAccessibleEvent words(&table, QAccessible::DescriptionChanged);
    words.setChild(place);
    QAccessible::updateAccessibility(&words);
  }
}

void DescribeLowTimesWindow(TForm2& form) {
  form.lowTimesText->setAccessibleName(ToQString(kLowTimesListName));
  form.lowTimesText->setAccessibleDescription(ToQString(kLowTimesListDescription));
}

}  // namespace tarvine::ui
