// SPDX-License-Identifier: GPL-3.0-or-later
#include "front.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "core/files/cardback.h"
#include "core/rules/deal_number.h"
#include "view_json.h"

namespace tarvine::web {

// The desktop writes the settings when its window closes, which a process always finishes; a
// closed tab may not finish a write begun as it goes, so the page's game writes them as soon as
// they change as well.
Front::Front() : session_(storage_, decoder_) { session_.WriteSettingsAsTheyChange = true; }

// Turns client coordinates into ones relative to the part the event came from, and passes the
// client coordinates along as well. With the carried picture's left edge at 100, a ClientX of 130
// becomes 30. Before the first TakeView there is no view, and nothing is subtracted.
PointerEvent Front::Pointer(const PagePointer& pointer) const {
  int left = 0;
  int top = 0;
  if (view_ && pointer.Source == PointerSource::TempPic) {
    left = view_->TempPic.left;
    top = view_->TempPic.top;
  } else if (view_ && pointer.Source == PointerSource::DealButton) {
    left = view_->DealButton.left;
    top = view_->DealButton.top;
  }
  return {pointer.Source,        pointer.Button,  pointer.Keys,   pointer.ClientX - left,
          pointer.ClientY - top, pointer.ClientX, pointer.ClientY};
}

// The core's pixel word is 0xFFRRGGBB, on WebAssembly's little-endian memory the bytes B, G, R,
// 255; the page's canvas takes R, G, B, A: red and blue change places, as a word.
void Front::CopyPixels(const Bitmap& from, Rect area, std::vector<std::uint8_t>& to) {
  const int width = from.Width();
  const std::size_t size = static_cast<std::size_t>(width) * from.Height() * 4;
  if (to.size() != size) {
    to.assign(size, 255);
    area = {0, 0, width, from.Height()};
  }
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.right = std::min(area.right, width);
  area.bottom = std::min(area.bottom, from.Height());
  for (int y = area.top; y < area.bottom; ++y) {
    const std::size_t first = static_cast<std::size_t>(y) * width + area.left;
    const std::uint32_t* in = from.Data() + first;
    std::uint8_t* out = to.data() + first * 4;
    for (int x = area.left; x < area.right; ++x, out += 4) {
      const std::uint32_t word = *in++;
      const std::uint32_t rgba = (word & 0xff00ff00u) | (word >> 16 & 0xffu) | (word & 0xffu) << 16;
      std::memcpy(out, &rgba, sizeof rgba);
    }
  }
}

void Front::Start(int hour, int minute, int second, int millisecond) {
  session_.Start(hour, minute, second, millisecond);
}

bool Front::StartAtDeal(const std::string& text) {
  const std::optional<std::uint32_t> deal = ParseDealNumber(text);
  if (!deal) return false;
  session_.StartAtDeal(*deal);
  return true;
}

void Front::WorkOnHint(int milliseconds) {
  if (!hintJob_) return;
  // A few hundred moves take well under a millisecond, in the module as natively.
  constexpr long kMovesBetweenLooks = 256;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  bool done = false;
  do {
    done = hintJob_->Work(kMovesBetweenLooks);
  } while (!done && std::chrono::steady_clock::now() < end);
  if (!done) return;
  const std::shared_ptr<HintJob> job = std::move(hintJob_);
  session_.HintFinished(*job);
}

// A changed text is copied; one that stands is only compared, which is all a carried move costs.
bool Front::TextsChanged(const SessionView& view) {
  bool changed = !textsWritten_;
  textsWritten_ = true;
  const auto keep = [&changed](auto& kept, const auto& now) {
    if (kept == now) return;
    kept = now;
    changed = true;
  };
  keep(shown_.PauseCaption, view.PauseButtonCaption);
  for (std::size_t i = 0; i < view.Items.size(); ++i)
    keep(shown_.Captions[i], view.Items[i].Caption);
  keep(shown_.ClockTime, view.ClockTime);
  keep(shown_.Label1, view.Label1Text);
  keep(shown_.DeckBackFile, session_.DeckBackFile);
  keep(shown_.PendingBox, view.PendingBox);
  keep(shown_.BoxSerial, view.PendingBox ? view.PendingBox->Serial : 0);
  return changed;
}

Rect Front::TakeView() {
  const SessionView& view = session_.View();
  view_ = &view;
  hintJob_ = view.HintSearch;
  Rect bounds{};
  redrawn_.clear();
  const bool resized =
      base_.size() != static_cast<std::size_t>(view.Base->Width()) * view.Base->Height() * 4;
  for (const Rect& drawn : view.Redrawn) {
    CopyPixels(*view.Base, drawn, base_);
    redrawn_.insert(redrawn_.end(), {drawn.left, drawn.top, drawn.right, drawn.bottom});
    if (bounds.right <= bounds.left) {
      bounds = drawn;
    } else {
      bounds = {std::min(bounds.left, drawn.left), std::min(bounds.top, drawn.top),
                std::max(bounds.right, drawn.right), std::max(bounds.bottom, drawn.bottom)};
    }
  }
  if (resized && !view.Redrawn.empty()) bounds = {0, 0, view.Base->Width(), view.Base->Height()};
  if (!carriedShown_ || view.TempPictureSerial != carriedSerial_) {
    carried_.clear();
    CopyPixels(*view.TempPicture, {0, 0, view.TempPicture->Width(), view.TempPicture->Height()},
               carried_);
    carriedSerial_ = view.TempPictureSerial;
    carriedShown_ = true;
  }

  ViewNews news;
  news.Description = view.DescriptionSerial != describedSerial_;
  describedSerial_ = view.DescriptionSerial;
  news.Announcement = view.AnnouncementSerial != announcedSerial_;
  announcedSerial_ = view.AnnouncementSerial;
  // Each file written by the input once, as it now stands.
  for (const std::string& name : storage_.writes) {
    const auto same = [&name](const WrittenFile& file) { return file.Name == name; };
    if (std::none_of(news.Written.begin(), news.Written.end(), same)) {
      news.Written.push_back({name, &storage_.files.at(name)});
    }
  }
  storage_.writes.clear();
  // Every text is checked, so that each one kept is the one now shown.
  const bool changed = TextsChanged(view);
  if (changed || news.Description || news.Announcement || !news.Written.empty() ||
      !view.Notices.empty()) {
    json_ = TextsJson(session_, view, news);
    ++textsSerial_;
  }
  return bounds;
}

}  // namespace tarvine::web
