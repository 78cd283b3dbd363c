// SPDX-License-Identifier: GPL-3.0-or-later
// Cheat mode's lists and the reserve's popup.

#include "core/rules/table_words.h"
#include "core/session/session.h"

namespace tarvine::inline core {
namespace {

// A press on an item first selects it, as a list box does by itself; a press below the last
// item selects nothing.
void SelectAt(CheatList& list, int x, int y) {
  const int index = ItemAtPoint(list, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  list.ItemIndex = index < list.Count ? index : -1;
}

}  // namespace

void Session::CheatListMove(CheatListId list, int x, int y) {
  if (Asking()) return;
  const auto px = static_cast<std::int16_t>(x);
  const auto py = static_cast<std::int16_t>(y);
  if (list == CheatListId::Suits) {
    CheatList1MouseMove(cheat, px, py);
  } else {
    CheatList2MouseMove(cheat, px, py);
  }
}

void Session::CheatListClick(CheatListId list, int x, int y) {
  if (Asking()) return;
  Interrupt();
  if (list == CheatListId::Ranks) {
    SelectAt(cheat.CheatList2, x, y);
    CheatList2Click(game, cheat, *this);
    return;
  }
  SelectAt(cheat.CheatList1, x, y);
  if (CheatList1Click(game, cheat)) WinGame();
}

// The rank list has no double click of its own: its second press does nothing.
void Session::CheatListDoubleClick(CheatListId list, int x, int y) {
  if (Asking() || list != CheatListId::Suits) return;
  Interrupt();
  SelectAt(cheat.CheatList1, x, y);
  CheatList1DblClick(game, cheat);
}

// "Win Game": the game ends as won and a new one is dealt; only then is the click's clock shown.
void Session::WinGame() {
  Announce(GameWonWords(game.ElapsedTime));
  EndGameThen(true, [this] {
    DealAnew();
    ClampAndShowClock(game);
  });
}

void Session::Add1Click(int cursorX, int cursorY) {
  if (Asking()) return;
  Interrupt();
  OpenSuitList(game.Window, cheat, static_cast<std::int16_t>(cursorX),
               static_cast<std::int16_t>(cursorY));
}

void Session::Remove1Click() {
  if (Asking()) return;
  Interrupt();
  core::Remove1Click(game, cheat, *this);
}

}  // namespace tarvine::inline core
