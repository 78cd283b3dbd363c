// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/cheat.h"

#include "core/layout/places.h"
#include "core/rules/clock.h"

namespace tarvine::inline core {

namespace {

// A list box selects nothing when asked for an index past its items.
void Select(CheatList& list, int index) {
  // ItemAtPoint gives the item count for the blank strip below the last item, so hovering there
  // clears the selection through this test.
  list.ItemIndex = index >= 0 && index < list.Count ? index : -1;
}

void ShowClock(Game& game) { game.Window.Panel1Time = game.ElapsedTime; }

// Expects the reserve in ascending order and fewer than ReserveLimit cards in it. Larger cards
// move up one slot until the new one fits: 12 put into 5, 9, 20 moves 20 to slot 4 and takes slot
// 3.
void InsertIntoReserve(Game& game, CardRef card) {
  game.ReserveCount = static_cast<std::int16_t>(game.ReserveCount + 1);
  int k = game.ReserveCount;
  while (k > 1 && game.Deck[k - 1] > card) {
    game.Deck[k] = game.Deck[k - 1];
    --k;
  }
  game.Deck[k] = card;
}

// A build pile is described by its bottom and top card alone, so the other end is moved to the
// chosen suit as well. On a run from 3 to 7, a 2 extends it to 2 to 7, a 5 cuts it to 3 to 5, and
// a 7 or a 3 leaves that single card. Both ranks are read before either end is overwritten.
void EditBuildPile(Game& game, TPile& pile, CardRef card) {
  const TCard& chosen = game.Card(card);
  const int bottomRank = game.Card(pile.BottomCard).Rank;
  const int topRank = game.Card(pile.TopCard).Rank;
  if (bottomRank > chosen.Rank || topRank == chosen.Rank) {
    pile.BottomCard = card;
    pile.TopCard = CardNumber(chosen.Suit, topRank);
  } else {
    pile.TopCard = card;
    pile.BottomCard = CardNumber(chosen.Suit, bottomRank);
  }
}

}  // namespace

bool CheatGestureAsks(bool autopause, bool shift, bool alt) { return !autopause && shift && alt; }

void EnterCheatMode(Game& game) {
  game.CheatMode = true;
  game.Window.Timer1Interval = 0;
  game.Window.Timer1Tag = 0;
}

CheatMenu CheatMouseDown(const Game& game, CheatState& cheat, std::int16_t x, std::int16_t y,
                         const PileLocator& locate) {
  if (!game.CheatMode) return CheatMenu::None;
  locate(cheat.CheatCol, cheat.CheatRow);
  if (cheat.CheatCol == ReserveColumn) {
    // The two flags reflect the count at the moment of the press; they are not refreshed while the
    // popup is open.
    cheat.Add1Enabled = game.ReserveCount < ReserveLimit;
    cheat.Remove1Enabled = game.ReserveCount > 0;
    return CheatMenu::ReservePopup;
  }
  // The slot test has to come first, since the address may name a button slot or no grid slot, for
  // which no pile should be looked up.
  if (IsGridPile(cheat.CheatCol, cheat.CheatRow) &&
      !game.Pile(cheat.CheatCol, cheat.CheatRow).Empty) {
    OpenSuitList(game.Window, cheat, x, y);
    return CheatMenu::SuitList;
  }
  return CheatMenu::None;
}

void HideCheatLists(CheatState& cheat) {
  cheat.CheatPnl1.Visible = false;
  cheat.CheatPnl2.Visible = false;
}

void OpenSuitList(const WindowState& window, CheatState& cheat, std::int16_t x, std::int16_t y) {
  CheatPanel& panel = cheat.CheatPnl1;
  // Reset because an earlier opening may have left it at 1, and CheatList1Click places the rank
  // list by it.
  panel.Tag = 0;
  // Room is needed for both panels, 78 + 50 = 128 pixels: in a client 401 wide, x 273 still opens
  // to the right, while 274 opens to the left with Left at 196.
  if (x + panel.Width + cheat.CheatPnl2.Width > window.ClientWidth) {
    panel.Left = static_cast<std::int16_t>(x - panel.Width);
    panel.Tag = 1;
  } else {
    panel.Left = x;
  }
  panel.Top =
      y + panel.Height > window.TableBottom() ? static_cast<std::int16_t>(y - panel.Height) : y;
  panel.Visible = true;
}

int ItemAtPoint(const CheatList& list, std::int16_t x, std::int16_t y) {
  if (x < 0 || y < 0 || x >= list.Width || y >= list.Height) return -1;
  // Seven suit list items fill 112 of its 113 pixels, so y 111 is item 6 and y 112 already gives
  // the count, 7.
  const int index = y / CheatItemHeight;
  return index < list.Count ? index : list.Count;
}

void CheatList1MouseMove(CheatState& cheat, std::int16_t x, std::int16_t y) {
  // With the rank list open the chosen suit stays selected, even when the pointer crosses other
  // items on its way there.
  if (cheat.CheatPnl2.Visible) return;
  const int index = ItemAtPoint(cheat.CheatList1, x, y);
  if (index == cheat.CheatList1.ItemIndex) return;
  Select(cheat.CheatList1, index);
  cheat.CheatList2.ItemIndex = -1;
}

void CheatList2MouseMove(CheatState& cheat, std::int16_t x, std::int16_t y) {
  Select(cheat.CheatList2, ItemAtPoint(cheat.CheatList2, x, y));
}

bool CheatList1Click(Game& game, CheatState& cheat) {
  cheat.CheatPnl2.Visible = false;
  const int index = cheat.CheatList1.ItemIndex;
  if (index >= 0 && index < static_cast<int>(SuitNames.size())) {
    // Holds the number just before the suit's Ace; CheatList2Click adds the rank. Clubs, index 2,
    // give 26.
    cheat.CheatCard = static_cast<std::int16_t>(13 * index);
    cheat.CheatList2.ItemIndex = -1;
    CheatPanel& ranks = cheat.CheatPnl2;
    const CheatPanel& suits = cheat.CheatPnl1;
    const int tableHeight = game.Window.TableBottom();
    int top = suits.Top + index * CheatItemHeight;
    // The rank list starts level with the clicked item and moves up only if it would pass the
    // table's bottom: in a table 387 high, a top of 248 becomes 387 - 213 = 174.
    if (top + ranks.Height > tableHeight) top = tableHeight - ranks.Height;
    ranks.Top = static_cast<std::int16_t>(top);
    ranks.Left = static_cast<std::int16_t>(suits.Tag == 1 ? suits.Left - ranks.Width
                                                          : suits.Left + suits.Width);
    ranks.Visible = true;
  } else if (index == MoreTimeItem) {
    ++game.ElapsedTime;
  } else if (index == LessTimeItem) {
    --game.ElapsedTime;
  } else if (index == WinGameItem) {
    return true;
  }
  ClampAndShowClock(game);
  return false;
}

void ClampAndShowClock(Game& game) {
  if (game.ElapsedTime > ClockCeiling) game.ElapsedTime = ClockCeiling;
  if (game.ElapsedTime < 0) game.ElapsedTime = 0;
  ShowClock(game);
}

void CheatList1DblClick(Game& game, const CheatState& cheat) {
  // Together with one step from CheatList1Click this makes ten.
  if (cheat.CheatList1.ItemIndex == MoreTimeItem) game.ElapsedTime += 9;
  if (cheat.CheatList1.ItemIndex == LessTimeItem) game.ElapsedTime -= 9;
  ShowClock(game);
}

void CheatList2Click(Game& game, CheatState& cheat, WindowEffects& window) {
  const int rank = cheat.CheatList2.ItemIndex + 1;
  // With nothing selected the rank is 0, and the click ends before CheatCard is touched.
  if (rank < 1 || rank > cheat.CheatList2.Count) return;
  // The Queen of Clubs becomes 26 + 12 = 38. The sum replaces the suit's base, so a suit must be
  // chosen again before another rank is added.
  cheat.CheatCard = static_cast<std::int16_t>(cheat.CheatCard + rank);
  const auto card = static_cast<CardRef>(cheat.CheatCard);
  const int col = cheat.CheatCol;
  if (col == ReserveColumn) {
    // Add offers no insertion at 16 cards, but its lists stay open across a deal and an undo,
    // which can fill the reserve meanwhile.
    if (game.ReserveCount < ReserveLimit) InsertIntoReserve(game, card);
  } else if (IsGridPile(col, cheat.CheatRow)) {
    TPile& pile = game.Pile(col, cheat.CheatRow);
    if (!pile.IsStack) {
      EditBuildPile(game, pile, card);
    } else if (pile.StackIndex >= 1 && pile.StackIndex <= 6) {
      // Only the card at StackIndex is replaced; the stack's other cards and its index stay. The
      // range test above keeps the index within the stack's six cards.
      pile.StackCards[pile.StackIndex] = card;
    }
  }
  HideCheatLists(cheat);
  // Without this the next opening would show the old suit as selected. The rank list's own
  // selection is cleared when a suit is clicked.
  cheat.CheatList1.ItemIndex = -1;
  window.UpdatePile(cheat.CheatCol, cheat.CheatRow);
}

void Remove1Click(Game& game, const CheatState& cheat, WindowEffects& window) {
  // The pointer mapping gives row 0 for an empty reserve, which names no card.
  if (cheat.CheatRow < 1) return;
  game.ReserveCount = static_cast<std::int16_t>(game.ReserveCount - 1);
  // The count is lowered first, so the loop ends at the last remaining slot and still reads the
  // old last card: removing row 3 of five fills slots 3 and 4 from 4 and 5. The order
  // InsertIntoReserve expects is kept.
  for (int i = cheat.CheatRow; i <= game.ReserveCount; ++i) game.Deck[i] = game.Deck[i + 1];
  window.UpdatePile(ReserveColumn, 1);
}

}  // namespace tarvine::inline core
