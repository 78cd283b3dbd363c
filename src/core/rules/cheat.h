// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cheat mode: its entry, the reserve's popup and the two lists opened by a right-click, the
// clock and win commands of the suit list, and the direct card edits of the rank list.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/rules/card_names.h"
#include "core/rules/model.h"

namespace tarvine::inline core {

// The suit list: the four suits, item Suit - 1, then the clock's two items and the win.
inline constexpr int MoreTimeItem = 4;
inline constexpr int LessTimeItem = 5;
inline constexpr int WinGameItem = 6;
inline constexpr std::array<std::string_view, 7> CheatList1Items{
    SuitNames[0], SuitNames[1], SuitNames[2], SuitNames[3], "More Time", "Less Time", "Win Game"};
static_assert(CheatList1Items[MoreTimeItem] == "More Time" &&
              CheatList1Items[LessTimeItem] == "Less Time" &&
              CheatList1Items[WinGameItem] == "Win Game");
// The rank list, item Rank - 1: the court cards and the Ace by name, the others by number.
inline constexpr std::array<std::string_view, 13> CheatList2Items{
    RankNames[0], "2", "3",  "4",           "5",           "6",          "7",
    "8",          "9", "10", RankNames[10], RankNames[11], RankNames[12]};
inline constexpr std::string_view CheatConfirmation = "Entering Cheat Mode";
inline constexpr int CheatItemHeight = 16;

struct CheatPanel {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::int16_t Width = 0;
  std::int16_t Height = 0;
  bool Visible = false;
  // CheatPnl1's Tag: 1 when the lists open to the left of the point, 0 to the right.
  std::int32_t Tag = 0;
};

// A list box inside its panel's one-pixel edge.
struct CheatList {
  std::int16_t Width = 0;
  std::int16_t Height = 0;
  int Count = 0;
  int ItemIndex = -1;  // -1 when no item is selected
};

struct CheatState {
  // The pile the menus act on; each right-click lets the pointer mapping overwrite them in
  // place, so a coordinate it leaves alone keeps its earlier value.
  std::int16_t CheatCol = 0;
  std::int16_t CheatRow = 0;
  std::int16_t CheatCard = 0;  // 13 × (suit − 1) once a suit is chosen

  CheatPanel CheatPnl1{0, 0, 78, 115, false, 0};
  CheatList CheatList1{76, 113, static_cast<int>(CheatList1Items.size()), -1};
  CheatPanel CheatPnl2{0, 0, 50, 213, false, 0};
  CheatList CheatList2{48, 211, static_cast<int>(CheatList2Items.size()), -1};

  // PopupMenu1's items.
  bool Add1Enabled = true;
  bool Remove1Enabled = true;
};

// Whether a press on the Deal button asks "Entering Cheat Mode": only with autopause off and
// both Shift and Alt held; Ctrl and the mouse button don't matter.
bool CheatGestureAsks(bool autopause, bool shift, bool alt);

// After the confirmation: cheat mode on, and the clock held until the next deal.
void EnterCheatMode(Game& game);

enum class CheatMenu { None, ReservePopup, SuitList };

// Maps a client position onto CheatCol and CheatRow in place, as GetPileCoordinates does.
using PileLocator = std::function<void(std::int16_t& column, std::int16_t& row)>;

// The cheat branch of a right or middle press at client (x, y), after the lists were hidden.
// For the popup, Add1 and Remove1 are set and the caller shows PopupMenu1 at the point; the
// suit list is opened here.
CheatMenu CheatMouseDown(const Game& game, CheatState& cheat, std::int16_t x, std::int16_t y,
                         const PileLocator& locate);

// Any press on the table closes both lists before it does anything else.
void HideCheatLists(CheatState& cheat);

// Opens the suit list at client (x, y), on the side where both lists fit, inside the table.
// Add1Click calls it with the cursor position in client coordinates.
void OpenSuitList(const WindowState& window, CheatState& cheat, std::int16_t x, std::int16_t y);

// The item at (x, y) relative to a list: its index, the item count below the last item
// inside the list, -1 outside.
int ItemAtPoint(const CheatList& list, std::int16_t x, std::int16_t y);

// Hover selection.
void CheatList1MouseMove(CheatState& cheat, std::int16_t x, std::int16_t y);
void CheatList2MouseMove(CheatState& cheat, std::int16_t x, std::int16_t y);

// A click on the suit list after the list selected the item. True for "Win Game", which the
// caller carries out: it ends the game as won, deals a new one, and then ends the click with
// ClampAndShowClock, which every other item's click ends with here.
[[nodiscard]] bool CheatList1Click(Game& game, CheatState& cheat);
// The clock clamped to 0..ClockCeiling and shown.
void ClampAndShowClock(Game& game);
void CheatList1DblClick(Game& game, const CheatState& cheat);

// A click on the rank list after the list selected the item: the chosen card applied to the
// addressed pile, the lists closed, the pile redrawn. A reserve of 16 cards takes no more.
void CheatList2Click(Game& game, CheatState& cheat, WindowEffects& window);

// The reserve card at CheatRow leaves the reserve.
void Remove1Click(Game& game, const CheatState& cheat, WindowEffects& window);

}  // namespace tarvine::inline core
