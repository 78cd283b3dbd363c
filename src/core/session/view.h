// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything a front end shows, as the session leaves it after an input: the table's bitmap and
// the parts of it drawn anew, the carried image, the buttons, the menu items, the status line,
// the clock's timer, cheat mode's lists and popup, the description for assistive tools, and the
// box to show. The texts an input can change are the view's own, so a view being shown stays
// whole while an input that its showing sets off reaches the session; the descriptions, which
// only the taking of a view builds, are views into the session, valid until the next view.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout/cursor.h"
#include "core/pixels/canvas.h"
#include "core/rules/cheat.h"
#include "core/session/boxes.h"
#include "core/session/menu.h"
#include "core/solve/hint.h"

namespace tarvine::inline core {

// A menu item's state; the caption is the menu description's unless the session changes it.
struct ItemState {
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  std::string Caption;
};

// Where to open the reserve's popup: a new serial for each opening, at client (X, Y).
struct PopupRequest {
  std::uint32_t Serial = 0;
  int X = 0;
  int Y = 0;
};

// A place the keyboard cursor can stand on, as assistive tools present it.
struct PlaceView {
  Place At;
  Rect Bounds;
  std::string Name;
};

struct SessionView {
  // The client area; the table lies above TableBottom, the status line Panel1 below it.
  int ClientWidth = 0;
  int ClientHeight = 0;
  int TableBottom = 0;

  // Base, the table's bitmap of the whole client area, and the parts of it drawn since the
  // previous view was taken, right and bottom exclusive.
  const Bitmap* Base = nullptr;
  std::vector<Rect> Redrawn;

  // TempPic: its place, whether it shows, its picture, which is new when its serial is.
  Rect TempPic;
  bool TempPicVisible = false;
  const Bitmap* TempPicture = nullptr;
  std::uint32_t TempPictureSerial = 0;

  // The buttons; while paused the Pause button is the cover over the whole client area.
  Rect DealButton;
  bool DealButtonEnabled = true;
  Rect PauseButton;
  std::string PauseButtonCaption;

  // Every command's menu item, and Options1's tick, which shows cheat mode.
  std::array<ItemState, kCommandCount> Items{};
  bool Options1Checked = false;
  const ItemState& Item(Command command) const { return Items[static_cast<std::size_t>(command)]; }

  // The status line: Panel1 shows ClockCaption(ClockTime) at the right, Label1 its text at the
  // left.
  std::int32_t ClockTime = 0;
  std::string Label1Text;

  // Timer1: the milliseconds between ticks; 0 stops it. Setting the interval it already has
  // changes nothing, so a running clock keeps its rhythm.
  std::int32_t Timer1Interval = 0;

  // Cheat mode: the two lists' panels (geometry and visibility) and selected items (-1 for none),
  // and the reserve's popup with its two items.
  CheatPanel CheatPnl1;
  CheatPanel CheatPnl2;
  int CheatList1Index = -1;
  int CheatList2Index = -1;
  bool Add1Enabled = true;
  bool Remove1Enabled = true;
  PopupRequest Popup;

  // The table and the carried cards in words; both are new when the serial is.
  std::string_view TableDescription;
  std::string_view CarriedDescription;
  std::uint32_t DescriptionSerial = 0;

  // The keyboard cursor: whether its frame shows, the place it stands on, and the frame, a ring
  // kCursorRing pixels wide just inside this rectangle. It shows neither before the first key
  // nor over the pause's cover.
  bool CursorVisible = false;
  Place CursorPlace;
  Rect CursorFrame;
  // Every place, row by row and then the reserve's cards, new when the description is; the
  // cursor stands on Places[CursorIndex].
  std::span<const PlaceView> Places;
  std::size_t CursorIndex = 0;
  // What the last pick-up, drop or undo did, told in words, new when the serial is; empty once
  // the cursor has moved on.
  std::string Announcement;
  std::uint32_t AnnouncementSerial = 0;

  // A hint asked for: its search, to be run away from the input and handed back to the session
  // once done; new when the serial is, and none once the hint is answered or cancelled. The
  // hint's second ring, on the place its move goes to, drawn as the cursor's frame is.
  std::shared_ptr<HintJob> HintSearch;
  std::uint32_t HintSerial = 0;
  bool HintTargetVisible = false;
  Rect HintTargetFrame;

  // The deal in play's number (the generator state its deal began from), which deals the same
  // table again.
  std::uint32_t DealNumber = 0;

  // The box to show, if any.
  const Box* PendingBox = nullptr;

  // Lines for where the program's own messages go (standard error on the desktop), each handed
  // over once, as the parts of Base drawn anew are.
  std::vector<std::string> Notices;

  // The game has ended for good: the settings are written and the window goes.
  bool Closed = false;
};

}  // namespace tarvine::inline core
