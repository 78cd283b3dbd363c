// SPDX-License-Identifier: GPL-3.0-or-later
// The C functions the page calls; see tarvine_web.h.
#include "front.h"
#include "tarvine_web.h"

namespace {

// Larger clients than this are refused: Base and its pixels for the page take seven bytes a
// pixel, and the module's memory is 32-bit.
constexpr int kLargestClient = 8192;

tarvine::web::Front& TheFront() {
  static tarvine::web::Front front;
  return front;
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

bool Take(int kind, int a, int b, int c, int d) {
  tarvine::web::Front& front = TheFront();
  switch (kind) {
    case TARVINE_INPUT_START:
      if (front.Started() || !Within(a, 0, 23) || !Within(b, 0, 59) || !Within(c, 0, 59) ||
          !Within(d, 0, 999))
        return false;
      front.Start(a, b, c, d);
      return true;
    case TARVINE_INPUT_RESIZE:
      if (!front.Started() || !Within(a, 0, kLargestClient) || !Within(b, 0, kLargestClient))
        return false;
      front.Resize(a, b);
      return true;
    default:
      return false;
  }
}

}  // namespace

extern "C" {

int tarvine_input(int kind, int a, int b, int c, int d) { return Take(kind, a, b, c, d) ? 1 : 0; }

const TarvineView* tarvine_view(void) {
  static TarvineView view;
  tarvine::Rect changed;
  const tarvine::SessionView& now = TheFront().TakeView(changed);
  view.client_width = now.ClientWidth;
  view.client_height = now.ClientHeight;
  view.table_width = now.ClientWidth;
  view.table_height = now.TableBottom;
  view.base_width = now.Base->Width();
  view.base_height = now.Base->Height();
  view.base_pixels = TheFront().Pixels().data();
  view.changed_left = changed.left;
  view.changed_top = changed.top;
  view.changed_right = changed.right;
  view.changed_bottom = changed.bottom;
  return &view;
}

}  // extern "C"
