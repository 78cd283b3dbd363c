// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game behind the web page: the core's session, taking the page's inputs, and Base's pixels
// as a canvas takes them. Until the page keeps the player's files in the browser's storage, they
// live in memory for as long as the page does; card backs are read by the core's bitmap decoder.

#include <cstdint>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/session/session.h"

namespace tarvine::web {

class Front {
 public:
  bool Started() const { return started_; }
  // Seeds the generator from the local time of day and deals the first game.
  void Start(int hour, int minute, int second, int millisecond);
  // The client area takes the given size, never less than the window's minimum; the table is
  // drawn anew.
  void Resize(int clientWidth, int clientHeight);

  // The session's view, with Base in R G B A bytes, four a pixel, brought up to date; changed is
  // the part drawn since the previous call (empty when nothing was).
  const SessionView& TakeView(Rect& changed);
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  MemoryStorage storage_;
  BitmapFileDecoder decoder_;
  Session session_{storage_, decoder_};
  bool started_ = false;
  std::vector<std::uint8_t> pixels_;
  int pixelsWidth_ = 0;  // the size of Base that pixels_ holds
  int pixelsHeight_ = 0;
};

}  // namespace tarvine::web
