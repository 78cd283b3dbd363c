// SPDX-License-Identifier: GPL-3.0-or-later
// The view a front end reads after every input, and the table's description, built again only
// when the table or what is carried has changed.

#include <algorithm>

#include "core/drawing/cursor_frame.h"
#include "core/layout/places.h"
#include "core/rules/table_words.h"
#include "core/session/session.h"

namespace tarvine::inline core {
namespace {

// Fills view_, the one SessionView object the session keeps and refills, from the session's state.
// View settles the cursor first, then renews the descriptions and the place list if they are
// stale, then copies the state across, and hands over the redrawn parts and notices last. The
// order matters: the cursor's frame and index are worked out from the settled place and the
// current list. Bitmaps, descriptions, places and the box are only pointed at, so they must stay
// in the session while the view is read.
Rect Area(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// Every command's item as the menu description gives it.
const std::array<ItemState, kCommandCount>& DescribedItems() {
  // Built once, at the first call. The cast needs the Command values to run from 0 to
  // kCommandCount - 1 without gaps.
  static const std::array<ItemState, kCommandCount> items = [] {
    std::array<ItemState, kCommandCount> described{};
    for (std::size_t i = 0; i < kCommandCount; ++i) {
      described[i].Caption = MenuItemOf(static_cast<Command>(i)).Caption;
    }
    return described;
  }();
  return items;
}

}  // namespace

const SessionView& Session::View() {
  KeepSettingsWritten();
  CursorPlace = SettleCursor(CursorPlace, game.ReserveCount);
  DescribeIfChanged();
  BuildView();
  view_.Redrawn.swap(redrawn_);
  redrawn_.clear();
  view_.Notices.swap(notices_);
  notices_.clear();
  return view_;
}

void Session::DescribeIfChanged() {
  const WindowState& w = game.Window;
  const bool carriedSame =
      describedCarrying_ == w.TempPicVisible &&
      (!w.TempPicVisible || (describedBottom_ == game.MoveBottom && describedTop_ == game.MoveTop));
  const bool covered = pause.Paused != 0;
  if (!tableChanged_ && carriedSame && describedCovered_ == covered) return;
  describedCovered_ = covered;
  ++descriptionSerial_;
  tableChanged_ = false;
  describedCarrying_ = w.TempPicVisible;
  describedBottom_ = game.MoveBottom;
  describedTop_ = game.MoveTop;
  places_.clear();
  // The cover hides every card, so the words name none.
  if (covered) {
    tableDescription_ = kTableCovered;
    carriedDescription_.clear();
    return;
  }
  tableDescription_ = TableDescription(game);
  carriedDescription_ = CarriedWords(game);
  const auto add = [this](std::int16_t col, std::int16_t row) {
    const Place at{col, row};
    places_.push_back(
        {at, PlaceBounds(game, game.Window.ClientWidth, at), PlaceName(game, col, row)});
  };
  for (std::int16_t row = 1; row <= 4; ++row) {
    for (std::int16_t col = 1; col <= 4; ++col) {
      if (IsCursorPlace({col, row}, game.ReserveCount)) add(col, row);
    }
  }
  for (std::int16_t card = 1; card <= game.ReserveCount; ++card) add(ReserveColumn, card);
}

void Session::BuildView() {
  const WindowState& w = game.Window;
  SessionView& v = view_;
  v.ClientWidth = w.ClientWidth;
  v.ClientHeight = w.ClientHeight;
  v.TableBottom = w.TableBottom();
  v.Base = &table.Base;

  v.TempPic = Area(w.TempPicLeft, w.TempPicTop, w.TempPicWidth, w.TempPicHeight);
  v.TempPicVisible = w.TempPicVisible;
  v.TempPicture = &tempPicture;
  v.TempPictureSerial = tempPictureSerial_;

  v.DealButton = geometry::DealButtonArea(dealButtonLeft_);
  v.DealButtonEnabled = w.DealButtonEnabled;
  v.PauseButton = Area(pause.PauseButtonLeft, pause.PauseButtonTop, pause.PauseButtonWidth,
                       pause.PauseButtonHeight);
  v.PauseButtonCaption = pause.PauseButtonCaption;

  v.Items = DescribedItems();
  const auto item = [&v](Command command) -> ItemState& {
    return v.Items[static_cast<std::size_t>(command)];
  };
  item(Command::Deal).Enabled = pause.Deal1Enabled;
  item(Command::Pause).Caption = pause.Pause1Caption;
  item(Command::Undo).Enabled = w.Undo1Enabled;
  item(Command::Undo).Visible = w.Undo1Visible;
  item(Command::DragCards).Enabled = w.DragCardsEnabled;
  item(Command::DragCards).Checked = DragCards;
  item(Command::Autopause).Checked = Autopause;
  v.Options1Checked = game.CheatMode;

  v.ClockTime = w.Panel1Time;
  v.Label1Text = Label1Text;
  v.Timer1Interval = w.Timer1Interval;

  v.CheatPnl1 = cheat.CheatPnl1;
  v.CheatPnl2 = cheat.CheatPnl2;
  v.CheatList1Index = cheat.CheatList1.ItemIndex;
  v.CheatList2Index = cheat.CheatList2.ItemIndex;
  v.Add1Enabled = cheat.Add1Enabled;
  v.Remove1Enabled = cheat.Remove1Enabled;
  v.Popup = popup_;

  v.TableDescription = tableDescription_;
  v.CarriedDescription = carriedDescription_;
  v.DescriptionSerial = descriptionSerial_;

  v.CursorVisible = CursorShown && pause.Paused == 0;
  v.CursorPlace = CursorPlace;
  v.CursorFrame = core::CursorFrame(game, w.ClientWidth, CursorPlace);
  v.Places = places_;
  v.CursorIndex = static_cast<std::size_t>(
      std::find_if(places_.begin(), places_.end(),
                   [this](const PlaceView& place) { return place.At == CursorPlace; }) -
      places_.begin());
  v.Announcement = announcement_;
  v.AnnouncementSerial = announcementSerial_;
  v.DealNumber = dealNumber_;
  v.HintSearch = hintJob_;
  v.HintSerial = hintSerial_;
  v.HintTargetVisible = hintTarget_.has_value() && pause.Paused == 0;
  if (hintTarget_) v.HintTargetFrame = core::CursorFrame(game, w.ClientWidth, *hintTarget_);

  v.PendingBox = box_ ? &*box_ : nullptr;
  v.Closed = closed_;
}

}  // namespace tarvine::inline core
