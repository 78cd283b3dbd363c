// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the module tells the page in words, as JSON texts: once, the menu bar and the texts of
// the windows and boxes; after an input that changed one, the view's texts. The fields are
// documented in tarvine_web.h; the view's numbers are words of its own (view_words.h).

#include <string>
#include <vector>

#include "core/session/session.h"

namespace tarvine::web {

struct WrittenFile {
  std::string Name;
  const std::vector<std::uint8_t>* Bytes = nullptr;
};

// The parts of the view that are sent only when new.
struct ViewNews {
  bool Description = false;   // the table, the carried cards and the places in words
  bool Announcement = false;  // what the last pick-up, drop or undo did, in words
  std::vector<WrittenFile> Written;
};

std::string DescriptionJson(const Art& art);
std::string TextsJson(const Session& session, const SessionView& view, const ViewNews& news);

}  // namespace tarvine::web
