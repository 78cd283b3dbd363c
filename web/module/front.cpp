// SPDX-License-Identifier: GPL-3.0-or-later
#include "front.h"

#include <algorithm>

namespace tarvine::web {
namespace {

// The smallest rectangle that holds every one drawn, within Base.
Rect Bounds(const std::vector<Rect>& drawn, const Bitmap& base) {
  if (drawn.empty()) return {};
  Rect all = drawn.front();
  for (const Rect& r : drawn) {
    all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
           std::max(all.bottom, r.bottom)};
  }
  return {std::max(all.left, 0), std::max(all.top, 0), std::min(all.right, base.Width()),
          std::min(all.bottom, base.Height())};
}

}  // namespace

void Front::Start(int hour, int minute, int second, int millisecond) {
  session_.Start(hour, minute, second, millisecond);
  started_ = true;
}

void Front::Resize(int clientWidth, int clientHeight) {
  session_.Resize(clientWidth, clientHeight);
}

const SessionView& Front::TakeView(Rect& changed) {
  const SessionView& view = session_.View();
  const Bitmap& base = *view.Base;
  // Base took another size: every pixel is new.
  if (base.Width() != pixelsWidth_ || base.Height() != pixelsHeight_) {
    pixelsWidth_ = base.Width();
    pixelsHeight_ = base.Height();
    pixels_.assign(static_cast<std::size_t>(pixelsWidth_) * pixelsHeight_ * 4, 255);
    changed = {0, 0, pixelsWidth_, pixelsHeight_};
  } else {
    changed = Bounds(view.Redrawn, base);
  }
  const std::uint8_t* from = base.Data();
  for (int y = changed.top; y < changed.bottom; ++y) {
    for (int x = changed.left; x < changed.right; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * base.Width() + x;
      std::copy_n(from + 3 * i, 3, pixels_.data() + 4 * i);
    }
  }
  return view;
}

}  // namespace tarvine::web
