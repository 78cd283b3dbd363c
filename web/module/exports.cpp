// SPDX-License-Identifier: GPL-3.0-or-later
// The C functions the page calls; see tarvine_web.h.
#include <span>
#include <string>
#include <vector>

#include "front.h"
#include "interface_tables.h"
#include "tarvine_web.h"
#include "view_json.h"
#include "view_words.h"

namespace {

using tarvine::web::Front;
using tarvine::web::kButtonBits;
using tarvine::web::kKeyBitsMask;
using tarvine::web::PagePointer;

// Larger clients than this are refused: Base and its pixels for the page take seven bytes a
// pixel, and the module's memory is 32-bit.
constexpr int kLargestClient = 8192;

// What lasts between the page's calls. The page fills text and bytes first, and a later
// tarvine_input reads them as the name, answer or contents that belong to its kind. They are not
// emptied afterwards, so an input that reads them sees whatever was put there last.
struct Module {
  Front front;
  bool started = false;
  std::string text;
  std::vector<std::uint8_t> bytes;
};

// Built on the first call from the page and kept until the module ends, so all the exported
// functions work on the same game.
Module& TheModule() {
  static Module module;
  return module;
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

// Whether a number is one of a list of the session's values, which number them from 0.
template <std::size_t N>
bool OneOf(int value, const tarvine::web::InterfaceName (&)[N]) {
  return Within(value, 0, static_cast<int>(N) - 1);
}

bool ReadPointer(int source, int buttonAndKeys, int x, int y, PagePointer& pointer) {
  const int button = buttonAndKeys & kButtonBits;
  if (!OneOf(source, tarvine::web::kSources) || !OneOf(button, tarvine::web::kButtons) ||
      (buttonAndKeys & ~(kButtonBits | kKeyBitsMask)) != 0) {
    return false;
  }
  pointer.Source = static_cast<tarvine::PointerSource>(source);
  pointer.Button = static_cast<tarvine::MouseButton>(button);
  pointer.Keys = {(buttonAndKeys & TARVINE_KEY_SHIFT) != 0, (buttonAndKeys & TARVINE_KEY_CTRL) != 0,
                  (buttonAndKeys & TARVINE_KEY_ALT) != 0};
  pointer.ClientX = x;
  pointer.ClientY = y;
  return true;
}

// The inputs taken before the start.
bool TakeBeforeStart(Module& m, int kind, int a, int b, int c, int d) {
  switch (kind) {
    case TARVINE_INPUT_START:
      if (!Within(a, 0, 23) || !Within(b, 0, 59) || !Within(c, 0, 59) || !Within(d, 0, 999)) {
        return false;
      }
      m.front.Start(a, b, c, d);
      m.started = true;
      return true;
    case TARVINE_INPUT_START_AT_DEAL:
      m.started = m.front.StartAtDeal(m.text);
      return m.started;
    case TARVINE_INPUT_PUT_FILE:
      m.front.Files().files[m.text] = m.bytes;
      return true;
    case TARVINE_INPUT_PUT_UNREADABLE_FILE:
    case TARVINE_INPUT_PUT_UNREADABLE_PICTURE: {
      if (!OneOf(a, tarvine::web::kStoredFaults)) return false;
      tarvine::MemoryStorage& files = m.front.Files();
      auto& unreadable = kind == TARVINE_INPUT_PUT_UNREADABLE_FILE ? files.unreadableFiles
                                                                   : files.unreadablePictures;
      unreadable[m.text] = tarvine::MemoryStorage::Reason(static_cast<tarvine::StoredFault>(a));
      return true;
    }
    default:
      return false;
  }
}

bool TakePointer(Module& m, int kind, int a, int b, int c, int d) {
  PagePointer pointer;
  if (!ReadPointer(a, b, c, d, pointer)) return false;
  tarvine::Session& session = m.front.Game();
  // The conversion uses the places of the carried picture and the deal button in the view last
  // taken, which is the one the page is showing.
  const tarvine::PointerEvent event = m.front.Pointer(pointer);
  switch (kind) {
    case TARVINE_INPUT_POINTER_DOWN:
      session.MouseDown(event);
      return true;
    case TARVINE_INPUT_POINTER_UP:
      session.MouseUp(event);
      return true;
    case TARVINE_INPUT_POINTER_MOVE:
      session.MouseMove(event);
      return true;
    // TakeStarted sends four kinds here, so what remains is a press on the deal button. Its own
    // result decides whether the input counts as taken.
    default:
      return session.DealButtonMouseDown(event);
  }
}

bool TakeCheat(Module& m, int kind, int a, int b, int c) {
  tarvine::Session& session = m.front.Game();
  if (kind == TARVINE_INPUT_ADD1) {
    session.Add1Click(a, b);
    return true;
  }
  if (kind == TARVINE_INPUT_REMOVE1) {
    session.Remove1Click();
    return true;
  }
  if (!OneOf(a, tarvine::web::kCheatLists)) return false;
  const auto list = static_cast<tarvine::CheatListId>(a);
  if (kind == TARVINE_INPUT_CHEAT_LIST_MOVE) {
    session.CheatListMove(list, b, c);
  } else if (kind == TARVINE_INPUT_CHEAT_LIST_CLICK) {
    session.CheatListClick(list, b, c);
  } else {
    session.CheatListDoubleClick(list, b, c);
  }
  return true;
}

bool TakeStarted(Module& m, int kind, int a, int b, int c, int d) {
  tarvine::Session& session = m.front.Game();
  switch (kind) {
    case TARVINE_INPUT_RESIZE:
      if (!Within(a, 0, kLargestClient) || !Within(b, 0, kLargestClient)) return false;
      session.Resize(a, b);
      return true;
    case TARVINE_INPUT_SHOW:
      session.Show();
      return true;
    case TARVINE_INPUT_CLOSE:
      session.Close();
      return true;
    case TARVINE_INPUT_ACTIVATE:
      session.Activate(a != 0);
      return true;
    case TARVINE_INPUT_TICK:
      session.Tick();
      return true;
    case TARVINE_INPUT_HINT:
      session.Hint(m.text);
      return true;
    case TARVINE_INPUT_POINTER_DOWN:
    case TARVINE_INPUT_POINTER_UP:
    case TARVINE_INPUT_POINTER_MOVE:
    case TARVINE_INPUT_DEAL_BUTTON_DOWN:
      return TakePointer(m, kind, a, b, c, d);
    case TARVINE_INPUT_COMMAND:
      if (!OneOf(a, tarvine::web::kCommands)) return false;
      session.Choose(static_cast<tarvine::Command>(a));
      return true;
    case TARVINE_INPUT_CHEAT_LIST_MOVE:
    case TARVINE_INPUT_CHEAT_LIST_CLICK:
    case TARVINE_INPUT_CHEAT_LIST_DOUBLE_CLICK:
    case TARVINE_INPUT_ADD1:
    case TARVINE_INPUT_REMOVE1:
      return TakeCheat(m, kind, a, b, c);
    case TARVINE_INPUT_ANSWER:
    case TARVINE_INPUT_DECK_ANSWER:
      session.Answer({a != 0, m.text});
      return true;
    case TARVINE_INPUT_PUT_PICTURE:
      m.front.Files().pictures[m.text] = m.bytes;
      return true;
    case TARVINE_INPUT_KEY:
      if (!OneOf(a, tarvine::web::kPlayKeys) || !Within(b, 0, 1)) return false;
      session.KeyDown(static_cast<tarvine::PlayKey>(a), b != 0);
      return true;
    case TARVINE_INPUT_ACT_ON_PLACE: {
      const std::span<const tarvine::PlaceView> places = m.front.Places();
      if (!Within(a, 0, static_cast<int>(places.size()) - 1)) return false;
      session.ActAt(places[static_cast<std::size_t>(a)].At);
      return true;
    }
    case TARVINE_INPUT_HINT_WORK:
      if (!Within(a, 1, 1000)) return false;
      m.front.WorkOnHint(a);
      return true;
    case TARVINE_INPUT_TOUCH_DOWN:
      session.TouchDown(a, b);
      return true;
    case TARVINE_INPUT_TOUCH_MOVE:
      session.TouchMove(a, b);
      return true;
    case TARVINE_INPUT_TOUCH_UP:
      session.TouchUp(a, b);
      return true;
    default:
      return false;
  }
}

}  // namespace

extern "C" {

// Returns 1 when the input was taken and 0 when it was refused. Pictures are taken both before and
// after the start; the early ones are stored here, since TakeBeforeStart does not know them.
int tarvine_input(int kind, int a, int b, int c, int d) {
  Module& m = TheModule();
  if (kind == TARVINE_INPUT_PUT_PICTURE && !m.started) {
    m.front.Files().pictures[m.text] = m.bytes;
    return 1;
  }
  const bool taken =
      m.started ? TakeStarted(m, kind, a, b, c, d) : TakeBeforeStart(m, kind, a, b, c, d);
  return taken ? 1 : 0;
}

// Makes room for length characters and returns where the page writes them, before the input that
// reads them. A negative length counts as 0. The next call may move the buffer, so the page must
// not keep the pointer.
char* tarvine_text(int length) {
  std::string& text = TheModule().text;
  text.assign(static_cast<std::size_t>(length < 0 ? 0 : length), '\0');
  return text.data();
}

// Works as tarvine_text does, for file and picture contents. With length 0 nothing may be written
// through the result.
uint8_t* tarvine_bytes(int length) {
  std::vector<std::uint8_t>& bytes = TheModule().bytes;
  bytes.assign(static_cast<std::size_t>(length < 0 ? 0 : length), 0);
  return bytes.data();
}

const TarvineView* tarvine_view(void) {
  static TarvineView view;
  Front& front = TheModule().front;
  const tarvine::Rect changed = front.TakeView();
  tarvine::web::WriteView(front, changed, view);
  return &view;
}

const char* tarvine_description(void) {
  // Built on the first call only; later calls return the same text at the same address.
  static const std::string description =
      tarvine::web::DescriptionJson(TheModule().front.Game().art);
  return description.c_str();
}

}  // extern "C"
