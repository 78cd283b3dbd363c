// SPDX-License-Identifier: GPL-3.0-or-later
#include "front.h"

#include <algorithm>

#include "core/faces.h"
#include "core/random.h"

namespace tarvine::web {

Front::Front() : art_(LoadBuiltinArt()), table_(art_) {}

void Front::Start(int hour, int minute, int second, int millisecond) {
  // As the desktop window is created: Base starts as the pip picture, and the deal draws into it
  // before the first resize gives it the client size.
  table_.Base = art_.SuitPic;
  game_.Rng.SetState(Random::SeedFromTimeOfDay(hour, minute, second, millisecond / 10));
  Deal(game_, *this);
  started_ = true;
}

void Front::Resize(int clientWidth, int clientHeight) {
  WindowState& w = game_.Window;
  w.ClientWidth = static_cast<std::int16_t>(
      std::max(clientWidth, geometry::MinOuterWidth - geometry::FrameWidth));
  w.ClientHeight = static_cast<std::int16_t>(
      std::max(clientHeight, geometry::MinOuterHeight - geometry::FrameHeight));
  table_.Resize(w.ClientWidth, w.ClientHeight, TableHeight());
  ArenaUpdate();
}

void Front::UpdatePile(std::int16_t col, std::int16_t row) {
  table_.UpdatePile(game_, col, row);
  drawn_ = true;
}

void Front::ArenaUpdate() {
  table_.ArenaUpdate(game_);
  drawn_ = true;
}

void Front::PortraitSwap(int k) { tarvine::PortraitSwap(art_, k); }

Rect Front::TakeChangedPixels() {
  if (!drawn_) return {};
  drawn_ = false;
  const Bitmap& base = table_.Base;
  const std::size_t count = static_cast<std::size_t>(base.Width()) * base.Height();
  pixels_.resize(count * 4);
  const std::uint8_t* from = base.Data();
  for (std::size_t i = 0; i < count; ++i) {
    pixels_[4 * i] = from[3 * i];
    pixels_[4 * i + 1] = from[3 * i + 1];
    pixels_[4 * i + 2] = from[3 * i + 2];
    pixels_[4 * i + 3] = 255;
  }
  return {0, 0, base.Width(), base.Height()};
}

}  // namespace tarvine::web
