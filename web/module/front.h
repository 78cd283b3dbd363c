// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game behind the web page: what the desktop window's creation and resize do, drawn into
// Base, and Base's pixels as a canvas takes them.

#include <cstdint>
#include <vector>

#include "core/art.h"
#include "core/canvas.h"
#include "core/model.h"
#include "core/table.h"

namespace tarvine::web {

class Front : public WindowEffects {
 public:
  Front();

  bool Started() const { return started_; }
  // Seeds the generator from the local time of day and deals the first game.
  void Start(int hour, int minute, int second, int millisecond);
  // The client area takes the given size, never less than the window's minimum; the table is
  // drawn anew.
  void Resize(int clientWidth, int clientHeight);

  const Game& State() const { return game_; }
  const Bitmap& Base() const { return table_.Base; }
  int TableHeight() const { return game_.Window.ClientHeight - game_.Window.Panel1Height; }

  // Base in R G B A bytes, four a pixel, brought up to date; returns the part drawn since the
  // previous call (empty when nothing was).
  Rect TakeChangedPixels();
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  void UpdatePile(std::int16_t col, std::int16_t row) override;
  void ArenaUpdate() override;
  void PortraitSwap(int k) override;
  // No input of the page picks cards up yet, so the rules never ask for these two.
  void ComposeCarriedImage(const TCard&, const TCard&) override {}
  void EndGame(bool) override {}

  Art art_;
  Table table_;
  Game game_;
  bool started_ = false;
  bool drawn_ = false;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tarvine::web
