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

// Hands names and descriptions to Qt's accessibility layer: fixed texts for the controls, and
// changing ones for the table from the session's view. The table is one widget, so its places are
// kept in a list on it and addressed by child index in events. Serial numbers copied from the view
// show what is new since the last call.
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
  // The test for an empty list also fills it when the serials happen to match at the start.
  if (view.DescriptionSerial != table.PlacesSerial || table.Places.empty()) {
    table.Places.assign(view.Places.begin(), view.Places.end());
    table.PlacesSerial = view.DescriptionSerial;
  }
  // Must be worked out before the cursor fields are overwritten below. A cursor that reappears at
  // its old index counts as moved.
  const bool focusMoved =
      view.CursorVisible && (view.CursorIndex != table.CursorIndex || !table.CursorVisible);
  table.CursorIndex = view.CursorIndex;
  table.CursorVisible = view.CursorVisible;
  // Comparing serials instead of words lets the same announcement be told twice in a row.
  const bool told = view.AnnouncementSerial != table.AnnouncementSerial;
  table.Announcement = ToQString(view.Announcement);
  table.AnnouncementSerial = view.AnnouncementSerial;
  // Without keyboard focus the fields above are still updated, but the events are dropped, not
  // saved up. The index test keeps events from naming a place outside the list.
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
  form.Memo1->setAccessibleName(ToQString(kLowTimesListName));
  form.Memo1->setAccessibleDescription(ToQString(kLowTimesListDescription));
}

}  // namespace tarvine::ui
