// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_words.h"

namespace tarvine::web {
namespace {

static_assert(kCommandCount <= 32, "a menu item's state is a bit of one 32-bit word");

struct RectFields {
  int32_t TarvineView::*left;
  int32_t TarvineView::*top;
  int32_t TarvineView::*right;
  int32_t TarvineView::*bottom;
};

void Put(TarvineView& view, const RectFields& fields, const Rect& r) {
  view.*fields.left = r.left;
  view.*fields.top = r.top;
  view.*fields.right = r.right;
  view.*fields.bottom = r.bottom;
}

Rect PanelRect(const CheatPanel& panel) {
  return {panel.Left, panel.Top, panel.Left + panel.Width, panel.Top + panel.Height};
}

// Bit i for item i, of those the test picks.
template <typename Test>
int32_t ItemBits(const SessionView& v, Test test) {
  uint32_t bits = 0;
  for (std::size_t i = 0; i < v.Items.size(); ++i) {
    if (test(v.Items[i])) bits |= 1u << i;
  }
  return static_cast<int32_t>(bits);
}

}  // namespace

void WriteView(const Front& front, const Rect& changed, TarvineView& view) {
  const SessionView& v = front.View();
  view.client_width = v.ClientWidth;
  view.client_height = v.ClientHeight;
  view.table_width = v.ClientWidth;
  view.table_height = v.TableBottom;
  view.base_width = v.Base->Width();
  view.base_height = v.Base->Height();
  view.base_pixels = front.BasePixels().data();
  Put(view,
      {&TarvineView::changed_left, &TarvineView::changed_top, &TarvineView::changed_right,
       &TarvineView::changed_bottom},
      changed);
  view.json = front.Json().data();
  view.json_length = static_cast<int32_t>(front.Json().size());
  view.carried_pixels = front.CarriedPixels().data();
  view.carried_width = v.TempPicture->Width();
  view.carried_height = v.TempPicture->Height();

  Put(view,
      {&TarvineView::temp_pic_left, &TarvineView::temp_pic_top, &TarvineView::temp_pic_right,
       &TarvineView::temp_pic_bottom},
      v.TempPic);
  view.temp_pic_visible = v.TempPicVisible;
  view.temp_pic_serial = static_cast<int32_t>(v.TempPictureSerial);
  Put(view,
      {&TarvineView::deal_left, &TarvineView::deal_top, &TarvineView::deal_right,
       &TarvineView::deal_bottom},
      v.DealButton);
  view.deal_enabled = v.DealButtonEnabled;
  Put(view,
      {&TarvineView::pause_left, &TarvineView::pause_top, &TarvineView::pause_right,
       &TarvineView::pause_bottom},
      v.PauseButton);
  view.items_enabled = ItemBits(v, [](const ItemState& item) { return item.Enabled; });
  view.items_visible = ItemBits(v, [](const ItemState& item) { return item.Visible; });
  view.items_checked = ItemBits(v, [](const ItemState& item) { return item.Checked; });
  view.options1_checked = v.Options1Checked;
  view.clock_time = v.ClockTime;
  view.timer = v.Timer1Interval;

  Put(view,
      {&TarvineView::cheat_panel1_left, &TarvineView::cheat_panel1_top,
       &TarvineView::cheat_panel1_right, &TarvineView::cheat_panel1_bottom},
      PanelRect(v.CheatPnl1));
  view.cheat_panel1_visible = v.CheatPnl1.Visible;
  Put(view,
      {&TarvineView::cheat_panel2_left, &TarvineView::cheat_panel2_top,
       &TarvineView::cheat_panel2_right, &TarvineView::cheat_panel2_bottom},
      PanelRect(v.CheatPnl2));
  view.cheat_panel2_visible = v.CheatPnl2.Visible;
  view.cheat_list1_index = v.CheatList1Index;
  view.cheat_list2_index = v.CheatList2Index;
  view.add1_enabled = v.Add1Enabled;
  view.remove1_enabled = v.Remove1Enabled;
  view.popup_serial = static_cast<int32_t>(v.Popup.Serial);
  view.popup_x = v.Popup.X;
  view.popup_y = v.Popup.Y;

  view.cursor_visible = v.CursorVisible;
  Put(view,
      {&TarvineView::cursor_left, &TarvineView::cursor_top, &TarvineView::cursor_right,
       &TarvineView::cursor_bottom},
      v.CursorFrame);
  view.cursor_index = static_cast<int32_t>(v.CursorIndex);
  view.cursor_column = v.CursorPlace.Column;
  view.cursor_row = v.CursorPlace.Row;
  view.closed = v.Closed;

  view.redrawn = front.Redrawn().data();
  view.redrawn_count = static_cast<int32_t>(front.Redrawn().size() / 4);
  view.texts_serial = front.TextsSerial();
  view.hint_searching = v.HintSearch != nullptr;
  view.hint_visible = v.HintTargetVisible;
  Put(view,
      {&TarvineView::hint_left, &TarvineView::hint_top, &TarvineView::hint_right,
       &TarvineView::hint_bottom},
      v.HintTargetFrame);
  view.deal_number = v.DealNumber;
}

}  // namespace tarvine::web
