// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The boxes the session asks a front end to show, and the answers that come back. A box is an
// output: the session asks for it and waits for nothing; what follows it runs when its answer
// arrives as an input (Session::Answer), however late. While a box is asked, the window under it
// takes no presses, moves or commands, as under a modal box; the clock's ticks still arrive.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarvine::inline core {

enum class BoxIcon { None, Question, Information, Error };

// The most characters the name prompt's line takes.
inline constexpr int kMaxInputLength = 255;

enum class BoxKind {
  Message,         // the plain box: Text and one OK button, no icon
  Confirm,         // Caption, Icon, Text, OK and Cancel
  NameInput,       // Caption, the prompt in Text, one line of at most 255 characters holding
                   // DefaultText, all of it selected; OK and Cancel
  Error,           // the standard error box: Caption, Text, one OK button
  LowTimesWindow,  // Form2, the low-times window (Session::LowTimesLines)
  About,           // AboutBox
  DeckBack,        // DeckForm, "Select Deck Back"
  Help,            // the help document Text, opened beside the game; answered at once
};

struct Box {
  BoxKind Kind = BoxKind::Message;
  std::string Caption;
  std::string Text;
  std::string DefaultText;
  BoxIcon Icon = BoxIcon::None;
  // Every box asked has a number of its own, so that a front end shows each once.
  std::uint32_t Serial = 0;
};

inline Box MakeBox(BoxKind kind, std::string_view caption, std::string text = {},
                   BoxIcon icon = BoxIcon::None, std::string defaultText = {}) {
  return {kind, std::string(caption), std::move(text), std::move(defaultText), icon, 0};
}

struct BoxAnswer {
  // OK rather than Cancel or the box's close button: for a confirmation, the name prompt and the
  // deck dialog, whose OK the session takes only for a name it can choose.
  bool Ok = false;
  // The name typed into the prompt (UTF-8), or the card-back file's name typed into the deck
  // dialog: the bytes of its path on the desktop.
  std::string Text;
};

}  // namespace tarvine::inline core
