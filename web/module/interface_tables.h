// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lists of tarvine_web.def as tables of names and numbers, for the module to check its
// inputs against and for the build to write the page's side of the interface from; and the
// checks that the lists say what the session and the view are.

#include <cstddef>
#include <string_view>

#include "core/files/memory_storage.h"
#include "core/session/menu.h"
#include "core/session/session.h"
#include "tarvine_web.h"

namespace tarvine::web {

struct InterfaceName {
  std::string_view Name;  // as the C interface writes it (in capitals or mixed case)
  int Number = 0;
};

struct ViewFieldName {
  std::string_view Name;  // the field's C name
  std::size_t Offset = 0;
  std::size_t Size = 0;
};

inline constexpr InterfaceName kInputKinds[] = {
#define TARVINE_INPUT(NAME, number) {#NAME, number},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kKeyBits[] = {
#define TARVINE_KEY_BIT(NAME, bit) {#NAME, bit},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kSources[] = {
#define TARVINE_SOURCE(Name) {#Name, static_cast<int>(PointerSource::Name)},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kStoredFaults[] = {
#define TARVINE_STORED_FAULT(Name) {#Name, static_cast<int>(StoredFault::Name)},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kButtons[] = {
#define TARVINE_BUTTON(Name) {#Name, static_cast<int>(MouseButton::Name)},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kPlayKeys[] = {
#define TARVINE_PLAY_KEY(Name) {#Name, static_cast<int>(PlayKey::Name)},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kCommands[] = {
#define TARVINE_COMMAND(Name) {#Name, static_cast<int>(Command::Name)},
#include "tarvine_web.def"
};
inline constexpr InterfaceName kCheatLists[] = {
#define TARVINE_CHEAT_LIST(Name) {#Name, static_cast<int>(CheatListId::Name)},
#include "tarvine_web.def"
};
inline constexpr ViewFieldName kViewFields[] = {
#define TARVINE_VIEW_FIELD(type, name) \
  {#name, offsetof(TarvineView, name), sizeof(static_cast<TarvineView*>(nullptr)->name)},
#include "tarvine_web.def"
};

// Whether a list of the session's values names each once, in the session's order, so that its
// length bounds the numbers an input may give.
template <std::size_t N>
constexpr bool InOrder(const InterfaceName (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].Number != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(InOrder(kSources) &&
              std::size(kSources) == 1 + static_cast<int>(PointerSource::TempPic));
static_assert(InOrder(kStoredFaults) &&
              std::size(kStoredFaults) == 1 + static_cast<int>(StoredFault::StoreUnavailable));
static_assert(InOrder(kButtons) &&
              std::size(kButtons) == 1 + static_cast<int>(MouseButton::Middle));
static_assert(InOrder(kPlayKeys) && std::size(kPlayKeys) == 1 + static_cast<int>(PlayKey::Hint));
static_assert(InOrder(kCommands) && std::size(kCommands) == kCommandCount);
static_assert(InOrder(kCheatLists) &&
              std::size(kCheatLists) == 1 + static_cast<int>(CheatListId::Ranks));

// Each kind has a number of its own; each key a bit of its own.
constexpr bool KindsDistinct() {
  for (std::size_t i = 0; i < std::size(kInputKinds); ++i) {
    for (std::size_t k = 0; k < i; ++k) {
      if (kInputKinds[i].Number == kInputKinds[k].Number) return false;
    }
  }
  return true;
}
static_assert(KindsDistinct());
constexpr bool KeysAreBits() {
  int seen = 0;
  for (const InterfaceName& key : kKeyBits) {
    if (key.Number <= 0 || (key.Number & (key.Number - 1)) != 0 || (seen & key.Number) != 0) {
      return false;
    }
    seen |= key.Number;
  }
  return true;
}
static_assert(KeysAreBits());

// The buttons take the bits below the lowest key bit.
constexpr int kButtonBits = TARVINE_KEY_SHIFT - 1;
static_assert(std::size(kButtons) <= kButtonBits + 1);
constexpr int kKeyBitsMask = TARVINE_KEY_SHIFT | TARVINE_KEY_CTRL | TARVINE_KEY_ALT;

// The view is a row of fields in the list's order, each a number of 32 bits or an address, at
// the first place after the one before it that the field's size allows: in the module, where an
// address takes 32 bits as a number does, field i is then the view's 32-bit word i, which is how
// the page reads it.
constexpr bool ViewIsARow() {
  std::size_t end = 0;
  for (const ViewFieldName& field : kViewFields) {
    if (field.Size != 4 && field.Size != sizeof(void*)) return false;
    const std::size_t at = (end + field.Size - 1) / field.Size * field.Size;
    if (field.Offset != at) return false;
    end = at + field.Size;
  }
  return (end + alignof(TarvineView) - 1) / alignof(TarvineView) * alignof(TarvineView) ==
         sizeof(TarvineView);
}
static_assert(ViewIsARow());
static_assert(sizeof(void*) != 4 || sizeof(TarvineView) == 4 * std::size(kViewFields));

}  // namespace tarvine::web
