// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game behind the web page: the core's session over the files the page hands over, its
// inputs as the page gives them (client coordinates, texts and bytes in buffers), and its view
// as the page takes it: Base and the carried image in R G B A bytes, brought up to date only
// where drawn, the parts drawn as a row of numbers, and the texts in one JSON text
// (view_json.h) written only when one of them is new. Each file the game writes comes back in
// the texts, for the page to store.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"

namespace tarvine::web {

// A pointer input from the page: the component under the pointer, the button (presses and
// releases), the keys held, and the pointer in client coordinates.
struct PagePointer {
  PointerSource Source = PointerSource::Window;
  MouseButton Button = MouseButton::Left;
  Modifiers Keys;
  int ClientX = 0;
  int ClientY = 0;
};

// What the view's texts last said, to write them anew only when one changes.
struct TextsShown {
  std::string PauseCaption;
  std::array<std::string, kCommandCount> Captions;
  std::int32_t ClockTime = 0;
  std::string Label1;
  std::string DeckBackFile;
  const Box* PendingBox = nullptr;
  std::uint32_t BoxSerial = 0;
};

class Front {
 public:
  Front();

  Session& Game() { return session_; }
  const Session& Game() const { return session_; }
  // The player's files as the page hands them over before the start, and a picture the player
  // chooses when it is chosen.
  MemoryStorage& Files() { return storage_; }

  // The session's start, which reads the files handed over so far.
  void Start(int hour, int minute, int second, int millisecond);
  // The same start with the deal whose number `text` writes; false, and no start, when it writes
  // none.
  bool StartAtDeal(const std::string& text);

  // Works on the hint's search that the last view handed out, for at most `milliseconds`, and
  // hands it back to the session once it has ended. The page has no threads: its search goes on
  // in such slices, between which the page takes its input.
  void WorkOnHint(int milliseconds);

  // The session's pointer event, in the coordinates of the component that reports it, as the
  // desktop's widgets give them: the component where the last view put it, which is where the
  // page shows it.
  PointerEvent Pointer(const PagePointer& pointer) const;

  // Takes the session's view: Base's pixels brought up to date where drawn, the carried image's
  // when it is new, the settings file written if what it holds has changed, the texts written
  // when one is new. Returns the bounding box of what was drawn.
  Rect TakeView();

  const SessionView& View() const { return *view_; }
  // The last view's places, as the page read them; none before the first view.
  std::span<const PlaceView> Places() const {
    return view_ != nullptr ? view_->Places : std::span<const PlaceView>{};
  }
  const std::vector<std::uint8_t>& BasePixels() const { return base_; }
  const std::vector<std::uint8_t>& CarriedPixels() const { return carried_; }
  // The parts of Base drawn, four numbers each: left, top, right, bottom.
  const std::vector<std::int32_t>& Redrawn() const { return redrawn_; }
  const std::string& Json() const { return json_; }
  // New whenever the JSON text is.
  std::uint32_t TextsSerial() const { return textsSerial_; }

 private:
  void CopyPixels(const Bitmap& from, Rect area, std::vector<std::uint8_t>& to);
  // Whether the texts differ from those last written, which they then become.
  bool TextsChanged(const SessionView& view);

  MemoryStorage storage_;
  // The desktop's decoder, so the page takes and refuses the pictures the desktop does.
  BitmapFileDecoder decoder_;
  Session session_;
  const SessionView* view_ = nullptr;
  std::vector<std::uint8_t> base_;
  std::vector<std::uint8_t> carried_;
  std::uint32_t carriedSerial_ = 0;
  bool carriedShown_ = false;
  std::uint32_t describedSerial_ = 0;
  std::uint32_t announcedSerial_ = 0;
  std::shared_ptr<HintJob> hintJob_;
  std::vector<std::int32_t> redrawn_;
  std::string json_;
  std::uint32_t textsSerial_ = 0;
  bool textsWritten_ = false;
  TextsShown shown_;
};

}  // namespace tarvine::web
