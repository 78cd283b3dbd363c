// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/invariants.h"

#include <array>

#include "core/layout/places.h"

namespace tarvine {
namespace {

// Checks a dealt game in stages: card references are range-checked first, and only then followed
// to their records. Faults travel as strings, empty for none, and each caller hands up the first
// one it gets. Outside cheat mode a single Tally is shared by the grid, the reserve and the hand,
// so a card met twice is caught wherever the second one lies, and cards met nowhere must make up
// whole suits. The order matters because Tally indexes its array by reference without a range
// check of its own.
std::string At(int col, int row) {
  return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// A place on the table, spelt out only when a fault is reported.
struct Where {
  const char* what;
  int col, row;
  // Column 0 marks a place without coordinates, such as a saved pile.
  std::string Text() const { return col == 0 ? what : std::string(what) + " " + At(col, row); }
};

bool Valid(CardRef ref) { return ref >= 1 && ref <= 52; }

// Empty piles and used-up stack slots are looked at too, so they must keep a number from 1 to 52,
// not 0.
std::string CheckPileRefs(const TPile& p, Where where) {
  if (!Valid(p.TopCard) || !Valid(p.BottomCard))
    return where.Text() + ": card reference out of range";
  for (CardRef r : p.StackCards) {
    if (!Valid(r)) return where.Text() + ": stack card reference out of range";
  }
  return "";
}

// Record n must give n as its own number, because the tally treats references and card numbers as
// the same thing.
std::string CheckReferences(const Game& game) {
  for (int n = 1; n <= 52; ++n) {
    const TCard& c = game.CardTable[n];
    if (c.Number() != n || c.Suit < 1 || c.Suit > 4 || c.Rank < 1 || c.Rank > 13) {
      return "CardTable record " + std::to_string(n) + " is wrong";
    }
  }
  // Covers the whole array, so entries beyond ReserveCount must be valid as well.
  for (CardRef r : game.Deck) {
    if (!Valid(r)) return "Deck holds a reference out of range";
  }
  if (game.ReserveBackupCount > 0) {
    for (CardRef r : game.ReserveBackup) {
      if (!Valid(r)) return "ReserveBackup holds a reference out of range";
    }
  }
  // Holds even when nothing is carried: a finished move must leave valid references behind.
  if (!Valid(game.MoveBottom) || !Valid(game.MoveTop)) return "carried run reference out of range";
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      if (std::string f = CheckPileRefs(game.Pile(col, row), {"pile", col, row}); !f.empty())
        return f;
    }
  }
  for (const TPile* p : {&game.SourceCopy, &game.TargetCopy, &game.UndoSource, &game.UndoTarget}) {
    if (std::string f = CheckPileRefs(*p, {"a saved pile", 0, 0}); !f.empty()) return f;
  }
  return "";
}

// Counts sightings by card number; 53 entries let references 1 to 52 index directly, with 0
// unused. It keeps a reference to the game, which must outlive it.
class Tally {
 public:
  explicit Tally(const Game& game) : game_(game) {}

  // Counts the run of one suit from `bottom` up to `top`.
  std::string AddRun(CardRef bottom, CardRef top, Where where) {
    const TCard& b = game_.Card(bottom);
    const TCard& t = game_.Card(top);
    if (b.Suit != t.Suit || b.Rank > t.Rank) return where.Text() + ": not a run of one suit";
    // Relies on the numbers of one suit following its ranks without gaps: a run from 4 to 9 adds
    // six cards.
    for (int n = bottom; n <= top; ++n) {
      if (std::string f = Add(static_cast<CardRef>(n), where); !f.empty()) return f;
    }
    return "";
  }
  std::string Add(CardRef ref, Where where) {
    if (++seen_[ref] > 1)
      return "card " + std::to_string(ref) + " seen twice, again at " + where.Text();
    return "";
  }
  int Seen(int n) const { return seen_[static_cast<std::size_t>(n)]; }

 private:
  const Game& game_;
  std::array<int, 53> seen_{};
};

std::string CountGrid(const Game& game, Tally& tally) {
  const bool carrying = game.Window.TempPicVisible;
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      const TPile& p = game.Pile(col, row);
      const Where where{"pile", col, row};
      // Button slots are settled before the IsStack test, which does not apply to them.
      if (IsButtonSlot(col, row)) {
        if (!p.Empty || p.Outlined)
          return where.Text() + ": a button slot holds cards or an outline";
        continue;
      }
      if (p.IsStack != IsStackColumn(col)) return where.Text() + ": wrong IsStack";
      const bool source = carrying && game.SourceCol == col && game.SourceRow == row;
      if (p.IsStack) {
        if (p.Empty) {
          // A used-up stack stands on slot 7, one past the last. While its last card is in hand it
          // is already marked empty, but its index is still 6.
          if (p.StackIndex != (source ? 6 : 7))
            return where.Text() + ": empty stack on slot " + std::to_string(p.StackIndex);
          continue;
        }
        if (p.StackIndex < 1 || p.StackIndex > 6)
          return where.Text() + ": stack on slot " + std::to_string(p.StackIndex);
        // The current card of the stack being carried from is counted with the hand, so counting
        // starts one slot later: on slot 3 it takes 4 to 6 instead of 3 to 6.
        for (int slot = p.StackIndex + (source ? 1 : 0); slot <= 6; ++slot) {
          if (std::string f = tally.Add(p.StackCards[slot], where); !f.empty()) return f;
        }
      } else if (!p.Empty) {
        if (row == 1 && game.Card(p.BottomCard).Rank <= 10)
          return where.Text() + ": court pile starts below a Jack";
        if (std::string f = tally.AddRun(p.BottomCard, p.TopCard, where); !f.empty()) return f;
      }
    }
  }
  return "";
}

// Cheat edits may put a card into the reserve twice, side by side; play never does.
std::string CheckReserveOrder(const Game& game, bool equalsAllowed) {
  // Comes before the loop because the count bounds the index into Deck.
  if (game.ReserveCount < 0 || game.ReserveCount > ReserveLimit)
    return "ReserveCount " + std::to_string(game.ReserveCount);
  for (int i = 2; i <= game.ReserveCount; ++i) {
    const int before = game.Card(game.Deck[i - 1]).Number();
    const int here = game.Card(game.Deck[i]).Number();
    if (before > here || (before == here && !equalsAllowed)) {
      return "reserve out of order at " + std::to_string(i);
    }
  }
  return "";
}

std::string CountReserveAndHand(const Game& game, Tally& tally) {
  if (std::string f = CheckReserveOrder(game, false); !f.empty()) return f;
  for (int i = 1; i <= game.ReserveCount; ++i) {
    if (std::string f = tally.Add(game.Deck[i], {"reserve", 5, i}); !f.empty()) return f;
  }
  if (!game.Window.TempPicVisible) return "";
  if (game.SourceCol != 5) {
    // A run lifted off the grid counts as one, however many cards it has.
    if (game.MoveCount != 1)
      return "a run from a grid pile counts " + std::to_string(game.MoveCount);
    return tally.AddRun(game.MoveBottom, game.MoveTop,
                        {"hand from", game.SourceCol, game.SourceRow});
  }
  // A run carried from the reserve stays listed there until it is placed.
  const int first = game.SourceRow;
  const int last = first + game.MoveCount - 1;
  // The bounds are tested first, so Deck is not read outside the reserve. With first 4 and
  // MoveCount 3, last is 6.
  if (game.MoveCount < 1 || first < 1 || last > game.ReserveCount ||
      game.Deck[first] != game.MoveBottom || game.Deck[last] != game.MoveTop) {
    return "the carried run is not the reserve's run at " + std::to_string(first);
  }
  // These cards were counted in the reserve loop above; adding them again would report them as
  // seen twice.
  return "";
}

std::string CheckAccounting(const Game& game) {
  Tally tally(game);
  if (std::string f = CountGrid(game, tally); !f.empty()) return f;
  if (std::string f = CountReserveAndHand(game, tally); !f.empty()) return f;
  int goneSuits = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    int gone = 0;
    for (int rank = 1; rank <= 13; ++rank) gone += tally.Seen(CardNumber(suit, rank)) == 0 ? 1 : 0;
    if (gone != 0 && gone != 13)
      return "suit " + std::to_string(suit) + " lacks " + std::to_string(gone) + " cards";
    goneSuits += gone / 13;
  }
  // Tested one way only: a suit may count as completed while its cards still lie on the table, but
  // may not vanish uncounted.
  if (goneSuits > game.CompletedSuits) return "a suit is gone that was not completed";
  if (game.CompletedSuits < 0 || game.CompletedSuits > 3) {
    return "CompletedSuits " + std::to_string(game.CompletedSuits) + " outside cheat mode";
  }
  return "";
}

}  // namespace

std::string CheckInvariants(const Game& game) {
  if (std::string f = CheckReferences(game); !f.empty()) return f;
  const WindowState& w = game.Window;
  // Each flag must be the opposite of TempPicVisible, so equality is the fault in both directions.
  if (w.DealButtonEnabled == w.TempPicVisible || w.DragCardsEnabled == w.TempPicVisible) {
    return "Deal button or DragCards enabled while carrying, or disabled while not";
  }
  // Cheat edits can double or remove cards, so only the reserve's order is checked, with equal
  // neighbours allowed.
  if (game.CheatMode) return CheckReserveOrder(game, true);
  return CheckAccounting(game);
}

}  // namespace tarvine
