// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/model.h"

#include <algorithm>
#include <utility>

#include "core/layout/places.h"
#include "core/rules/drop_rules.h"

namespace tarvine::inline core {
namespace {

// One card's face, or a run's lowest card showing a strip of its face beside the highest.
std::int16_t CarriedImageWidth(const TCard& bottom, const TCard& top) {
  return bottom.Rank == top.Rank ? 55 : 69;
}

// Runs at the end of each pick that reaches a pile or the reserve. Dealing and the drag setting
// are locked only if cards were really lifted; an empty pile or a card merely turned up leaves
// both enabled.
void SetCarried(WindowState& w) {
  w.DealButtonEnabled = !w.TempPicVisible;
  w.DragCardsEnabled = !w.TempPicVisible;
}

// Applies the target pile's rules to the carried run; returns whether the pile accepts it.
// A build pile in rows 2 to 4 is only judged here: it takes the run once the move stands.
bool ApplyRules(Game& game, int col, int row) {
  if (!PileTakesRun(game, col, row)) return false;
  TPile& t = game.Pile(col, row);
  if (IsBuildColumn(col) && row == 1) {
    if (t.Empty) {
      t.Empty = false;
      t.BottomCard = game.MoveBottom;
    }
    t.TopCard = game.MoveTop;
  } else if (!IsBuildColumn(col)) {
    // Slot 6 is the last one, so lifting this card again empties the stack and SettleSource then
    // counts on to 7, just as with the last dealt card.
    t.StackIndex = 6;
    t.StackCards[6] = game.MoveBottom;
    t.FaceUp = true;
    t.Empty = false;
  }
  return true;
}

// Finishes what PickCard began on a grid pile. A run from the reserve is not handled here;
// PlaceCard takes it out with RemoveRunFromReserve.
void SettleSource(Game& game, bool accepted) {
  if (!IsGridSlot(game.SourceCol, game.SourceRow)) return;
  TPile& s = game.Pile(game.SourceCol, game.SourceRow);
  if (s.IsStack) {
    if (accepted) {
      s.StackIndex = static_cast<std::int8_t>(s.StackIndex + 1);
      s.FaceUp = true;
      // StackIndex names the slot on show: going from 5 to 6 uncovers the last card, going from 6
      // to 7 means none is left.
      s.Empty = s.StackIndex == 7;
    } else {
      s.FaceUp = true;
      s.Empty = false;
    }
  } else {
    // PickCard left BottomCard and TopCard alone, so clearing Empty is enough to put a refused run
    // back.
    s.Empty = accepted;
  }
}

// Lays the carried run onto a build pile in rows 2 to 4; a run from Ace to King clears it.
void BuildOnto(Game& game, TPile& t) {
  if (t.Empty) {
    t.BottomCard = game.MoveBottom;
    t.Empty = false;
  }
  t.TopCard = game.MoveTop;
  // Each run added continued the suit by one rank, so an Ace at the bottom and a King on top mean
  // all thirteen cards are present. The emptied pile can take a new run.
  if (game.Card(t.BottomCard).Rank == 1 && game.Card(game.MoveTop).Rank == 13) {
    t.Empty = true;
    game.CompletedSuits += 1;
  }
}

void RemoveRunFromReserve(Game& game) {
  // The backup must be taken before the shift, since Undo1Click swaps it back in.
  game.ReserveBackupCount = game.ReserveCount;
  game.ReserveBackup = game.Deck;
  const int first = game.SourceRow;
  const int count = game.MoveCount;
  // With 16 cards and a run of 2 from entry 3, entries 5 to 16 move to 3 to 14 and the count
  // becomes 14. Entries past the count are leftovers.
  for (int i = first; i + count <= game.ReserveCount; ++i) game.Deck[i] = game.Deck[i + count];
  game.ReserveCount = static_cast<std::int16_t>(game.ReserveCount - count);
}

}  // namespace

void KeepTempPicOnTable(WindowState& w) {
  const int tableBottom = w.TableBottom();
  // With the table ending at 400 and a height of 80, a top of 330 would reach 410, so it becomes
  // 319. The check against the upper edge comes last and wins if the image does not fit.
  if (w.TempPicTop > 0 && w.TempPicTop + w.TempPicHeight >= tableBottom) {
    w.TempPicTop = static_cast<std::int16_t>(tableBottom - w.TempPicHeight - 1);
  }
  if (w.TempPicTop <= 0) w.TempPicTop = 1;
  if (w.TempPicLeft > 0 && w.TempPicLeft + w.TempPicWidth >= w.ClientWidth) {
    w.TempPicLeft = static_cast<std::int16_t>(w.ClientWidth - w.TempPicWidth - 1);
  }
  if (w.TempPicLeft <= 0) w.TempPicLeft = 1;
}

std::string ClockCaption(std::int32_t seconds) { return "Time: " + std::to_string(seconds) + " "; }

void CreateDeck(Game& game) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      game.CardTable[CardNumber(suit, rank)] = {static_cast<std::uint8_t>(suit),
                                                static_cast<std::uint8_t>(rank)};
    }
  }
  for (int i = 1; i <= 52; ++i) game.Deck[i] = static_cast<CardRef>(i);
  // Each position is swapped with one drawn from all 52. The number and order of draws fix which
  // deal a generator state gives, so changing either changes every deal.
  for (int i = 1; i <= 52; ++i) {
    const int j = game.Rng.Next(52) + 1;
    std::swap(game.Deck[i], game.Deck[j]);
  }
  // PickCard looks up both cards even when it lifts nothing, so they must name real cards from the
  // start.
  game.MoveBottom = 1;
  game.MoveTop = 1;
}

void NewArena(Game& game) {
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      TPile& p = game.Pile(col, row);
      p.Outlined = true;
      p.Empty = true;
      p.FaceUp = true;
      p.IsStack = IsStackColumn(col);
    }
  }
  game.Pile(2, 1).Outlined = false;
  game.Pile(3, 1).Outlined = false;
}

void Deal(Game& game, WindowEffects& window) {
  WindowState& w = game.Window;
  game.CheatMode = false;
  w.Timer1Tag = 1000;
  // This draw comes before the shuffle's; moving it would change the deal for a given state.
  window.PortraitSwap(game.Rng.Next(7) + 1);
  w.Undo1Enabled = false;
  w.Undo1Visible = false;
  w.DragCardsEnabled = true;
  w.DealButtonEnabled = true;
  w.Timer1Interval = 0;
  game.CompletedSuits = 0;
  CreateDeck(game);
  game.ElapsedTime = 0;
  NewArena(game);

  // Six stacks of six use up entries 52 down to 17, which leaves 1 to 16 as the reserve.
  int k = 52;
  for (int col = 2; col <= 3; ++col) {
    for (int row = 2; row <= 4; ++row) {
      TPile& p = game.Pile(col, row);
      for (int slot = 1; slot <= 6; ++slot) p.StackCards[slot] = game.Deck[k--];
      p.Empty = false;
      p.FaceUp = true;
      p.StackIndex = 1;
    }
  }
  // Sorting by suit and then rank puts runs in neighbouring entries, which PickCard relies on when
  // it extends a run.
  std::sort(game.Deck.begin(), game.Deck.begin() + 16,
            [&](CardRef a, CardRef b) { return game.Card(a).Number() < game.Card(b).Number(); });
  game.ReserveCount = 16;
  window.ArenaUpdate();
}

void PickCard(Game& game, WindowEffects& window, std::int16_t column, std::int16_t row,
              std::int16_t x, std::int16_t y) {
  const bool onGrid = IsGridPile(column, row);
  const bool onReserve = column == ReserveColumn && row >= 1 && row <= game.ReserveCount;
  if (!onGrid && !onReserve) return;

  WindowState& w = game.Window;
  w.TempPicLeft = static_cast<std::int16_t>(x - w.TempPicWidth / 2);
  w.TempPicTop = static_cast<std::int16_t>(y - w.TempPicHeight / 2);

  game.SourceCol = column;
  game.SourceRow = row;
  game.MoveCount = 0;
  if (onReserve) {
    game.MoveBottom = game.Deck[row];
    const TCard& bottom = game.Card(game.MoveBottom);
    int m = 1;
    // Picking a 5 followed by 6, 7 and 9 of its suit stops at the 9 with m at 3. The cards stay in
    // Deck until a drop is accepted.
    while (row + m <= game.ReserveCount) {
      const TCard& next = game.Card(game.Deck[row + m]);
      if (next.Suit != bottom.Suit || next.Rank != bottom.Rank + m) break;
      ++m;
    }
    game.MoveCount = m;
    game.MoveTop = game.Deck[row + m - 1];
    // Kept inside with the width the image is about to take, not the one it had.
    w.TempPicWidth = CarriedImageWidth(bottom, game.Card(game.MoveTop));
    KeepTempPicOnTable(w);
    w.TempPicVisible = true;
    window.UpdatePile(5, row);
  } else {
    TPile& p = game.Pile(column, row);
    // Copied before the pick alters the pile, because PlaceCard hands this copy to the undo
    // record.
    game.SourceCopy = p;
    if (p.Empty) {
      // an empty pile gives nothing
    } else if (p.IsStack && !p.FaceUp) {
      p.FaceUp = true;
      window.UpdatePile(column, row);
    } else {
      w.TempPicVisible = true;
      // StackIndex does not advance yet; only an accepted drop does that, so a refused one needs
      // just the flags reset.
      if (p.IsStack && p.StackIndex < 6) {
        p.FaceUp = false;
      } else {
        p.Empty = true;
      }
      if (p.IsStack) {
        game.MoveBottom = game.MoveTop = p.StackCards[p.StackIndex];
      } else {
        game.MoveBottom = p.BottomCard;
        game.MoveTop = p.TopCard;
      }
      // Stays 1 even for a whole run from a build pile, as the count is used only to shorten the
      // reserve.
      game.MoveCount = 1;
      window.UpdatePile(column, row);
    }
  }

  const TCard& bottom = game.Card(game.MoveBottom);
  const TCard& top = game.Card(game.MoveTop);
  w.TempPicWidth = CarriedImageWidth(bottom, top);
  w.TempPicHeight = 80;
  window.ComposeCarriedImage(bottom, top);
  SetCarried(w);
}

// Call this only while cards are carried: nothing here checks it, and a refused drop marks the
// source pile as filled again.
bool PlaceCard(Game& game, WindowEffects& window, std::int16_t column, std::int16_t row) {
  WindowState& w = game.Window;
  if (IsGridSlot(column, row)) game.TargetCopy = game.Pile(column, row);
  w.TempPicVisible = false;

  // ApplyRules comes first and may write to the source pile itself, but then it writes back the
  // same cards that were lifted.
  const bool accepted = ApplyRules(game, column, row) && !IsDropOnSource(game, column, row);
  SettleSource(game, accepted);

  if (accepted) {
    w.Undo1Enabled = true;
    w.Undo1Visible = true;
    game.UndoSourceCol = game.SourceCol;
    game.UndoSourceRow = game.SourceRow;
    game.UndoTargetCol = column;
    game.UndoTargetRow = row;
    game.UndoSource = game.SourceCopy;
    game.UndoTarget = game.TargetCopy;
    if (IsBuildColumn(column) && row >= 2) BuildOnto(game, game.Pile(column, row));
    w.Timer1Interval = w.Timer1Tag;
    // Needs MoveCount, so it must come before the reset below.
    if (game.SourceCol == ReserveColumn) RemoveRunFromReserve(game);
    game.MoveCount = 0;
    window.UpdatePile(column, row);
  }
  window.UpdatePile(game.SourceCol, game.SourceRow);
  w.Panel1Time = game.ElapsedTime;

  if (game.CompletedSuits > 3 && !game.CheatMode) return true;
  if (game.ElapsedTime < 0) game.ElapsedTime = 0;
  w.DealButtonEnabled = true;
  w.DragCardsEnabled = true;
  return false;
}

void Undo1Click(Game& game, WindowEffects& window) {
  // While cards are carried the exchange would put the carried run back on its pile and
  // leave it in hand as well.
  if (game.Window.TempPicVisible || !game.Window.Undo1Enabled) return;
  // Swapping keeps the replaced state in the record, so a second call redoes the move: a reserve
  // cut from 16 to 14 goes back to 16, then to 14 again.
  std::swap(game.Pile(game.UndoTargetCol, game.UndoTargetRow), game.UndoTarget);
  if (game.UndoSourceCol >= ReserveColumn) {
    std::swap(game.ReserveCount, game.ReserveBackupCount);
    std::swap(game.Deck, game.ReserveBackup);
  } else {
    std::swap(game.Pile(game.UndoSourceCol, game.UndoSourceRow), game.UndoSource);
  }
  window.UpdatePile(game.UndoSourceCol, game.UndoSourceRow);
  window.UpdatePile(game.UndoTargetCol, game.UndoTargetRow);
}

}  // namespace tarvine::inline core
