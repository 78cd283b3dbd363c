// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/random_player.h"

#include "core/layout/pointer.h"
#include "core/rules/no_window.h"
#include "core/session/end_game.h"
#include "support/dump.h"
#include "support/invariants.h"

namespace tarvine {
namespace {

// A won game's end, with no one to congratulate, and the next deal.
void EndAndDeal(Game& game, WindowEffects& window) {
  StopGame(game);
  Deal(game, window);
}

}  // namespace

void RandomPlayer::RandomPosition(const Game& game, std::int16_t& col, std::int16_t& row) {
  switch (rng_.Next(8)) {
    case 0:  // anywhere, including the answers for no pile and the empty reserve
      col = Between(-1, 6);
      row = rng_.Next(4) == 0 ? std::int16_t{99} : Between(-1, 18);
      break;
    case 1:
    case 2:
      col = 5;
      row = Between(0, game.ReserveCount);
      break;
    default:
      col = Between(1, 4);
      row = Between(1, 4);
  }
}

// Tries the drop on a fresh copy of the game for each grid slot, so the real game stays untouched.
// Cards must be in hand, since a MoveCount that is already 0 would read as accepted.
bool RandomPlayer::AcceptingTarget(const Game& game, std::int16_t& col, std::int16_t& row) {
  NoWindow quiet;
  int total = 0;
  for (std::int16_t c = 1; c <= 4; ++c) {
    for (std::int16_t r = 1; r <= 4; ++r) {
      Game trial = game;
      (void)PlaceCard(trial, quiet, c, r);
      // An accepted drop clears MoveCount; a refused one keeps the count of the carried run.
      if (trial.MoveCount != 0) continue;
      // Building on a run gets a game further than spreading runs over empty piles.
      const int weight = game.Pile(c, r).Empty ? 1 : 8;
      total += weight;
      // Picks by weight in one pass: each candidate replaces the earlier choice with chance weight
      // / total. After an empty pile (1), a run (8) takes over in 8 of 9 cases, and the first
      // candidate is always taken.
      if (rng_.Next(total) < weight) {
        col = c;
        row = r;
      }
    }
  }
  return total > 0;
}

bool RandomPlayer::TakeablePile(const Game& game, std::int16_t& col, std::int16_t& row) {
  int found = 0;
  auto consider = [&](int c, int r) {
    // The nth candidate replaces the choice with chance 1/n, which leaves all of them equally
    // likely.
    if (rng_.Next(++found) == 0) {
      col = static_cast<std::int16_t>(c);
      row = static_cast<std::int16_t>(r);
    }
  };
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 4; ++r) {
      if (game.Pile(c, r).Outlined && !game.Pile(c, r).Empty) consider(c, r);
    }
  }
  for (int r = 1; r <= game.ReserveCount; ++r) consider(5, r);
  return found > 0;
}

bool RandomPlayer::CheatEdit(Game& game, WindowEffects& window) {
  const WindowState& w = game.Window;
  const auto x = Between(0, w.ClientWidth - 1);
  const auto y = Between(0, w.ClientHeight - 1);
  // Closes lists left open by an earlier step, since cheat_ lives on between steps.
  HideCheatLists(cheat_);
  const auto locate = [&](std::int16_t& col, std::int16_t& row) {
    GetPileCoordinates(x, y, w.ClientWidth, game.ReserveCount, w.TempPicVisible, col, row);
  };
  switch (CheatMouseDown(game, cheat_, x, y, locate)) {
    case CheatMenu::None:
      return false;
    case CheatMenu::ReservePopup:
      // When both entries are enabled a coin toss decides; when only removal is, it is taken.
      if (cheat_.Remove1Enabled && (!cheat_.Add1Enabled || rng_.Next(2) == 0)) {
        Remove1Click(game, cheat_, window);
        return false;
      }
      if (!cheat_.Add1Enabled) return false;
      OpenSuitList(w, cheat_, x, y);
      break;
    case CheatMenu::SuitList:
      break;
  }
  cheat_.CheatList1.ItemIndex = Between(0, cheat_.CheatList1.Count - 1);
  if (CheatList1Click(game, cheat_)) {
    EndAndDeal(game, window);
    ClampAndShowClock(game);
    return true;
  }
  // The rank list is not showing after this suit choice, so there is nothing more to choose.
  if (!cheat_.CheatPnl2.Visible) return false;
  cheat_.CheatList2.ItemIndex = Between(0, cheat_.CheatList2.Count - 1);
  CheatList2Click(game, cheat_, window);
  return false;
}

bool RandomPlayer::Step(Game& game, WindowEffects& window) {
  // In cheat mode one step in three is an edit; before it, one in 150 enters the mode.
  if (cheats_ && (game.CheatMode ? rng_.Next(3) == 0 : rng_.Next(150) == 0)) {
    if (game.CheatMode) return CheatEdit(game, window);
    EnterCheatMode(game);
    return false;
  }
  if (rng_.Next(12) == 0) {
    Undo1Click(game, window);
    return false;
  }
  std::int16_t col = 0;
  std::int16_t row = 0;
  if (!game.Window.TempPicVisible) {
    // A quarter of the picks are purely random, as are picks when nothing can be taken, so
    // refusals get exercised too.
    if (rng_.Next(4) == 0 || !TakeablePile(game, col, row)) RandomPosition(game, col, row);
    PickCard(game, window, col, row, Between(-20, game.Window.ClientWidth + 20),
             Between(-20, game.Window.ClientHeight + 20));
    return false;
  }
  if (rng_.Next(3) == 0 || !AcceptingTarget(game, col, row)) RandomPosition(game, col, row);
  if (!PlaceCard(game, window, col, row)) return false;
  EndAndDeal(game, window);
  return true;
}

PlayReport PlayRandomGames(std::uint32_t seed, int games, int stepsPerGame, bool check,
                           bool cheats) {
  PlayReport report;
  Random seeds(seed);
  NoWindow window;
  for (int g = 0; g < games && report.fault.empty(); ++g) {
    Game game;
    // Joins two 16-bit draws into one state: 0x1234 and 0x5678 give 0x12345678.
    game.Rng.SetState(static_cast<std::uint32_t>(seeds.Next(0x10000)) << 16 |
                      static_cast<std::uint32_t>(seeds.Next(0x10000)));
    // Read before Deal draws from the generator, so a fault report names the state that deals this
    // game again.
    const std::uint32_t dealState = game.Rng.State();
    Deal(game, window);
    // The player has its own generator, so its choices do not use up the game's random numbers.
    RandomPlayer player(dealState ^ 0x5A5A5A5Au, cheats);
    for (int s = 0; s < stepsPerGame; ++s) {
      const std::int32_t suitsBefore = game.CompletedSuits;
      const bool carrying = game.Window.TempPicVisible;
      const bool won = player.Step(game, window);
      ++report.steps;
      if (carrying && !game.Window.TempPicVisible && game.MoveCount == 0) ++report.acceptedMoves;
      if (won) {
        ++report.wins;
        // The new deal has already replaced the table, so CompletedSuits can't be compared; the
        // winning drop counts as one suit.
        report.completedSuits += 1;
      } else {
        report.completedSuits += game.CompletedSuits - suitsBefore;
      }
      if (!check) continue;
      if (std::string fault = CheckInvariants(game); !fault.empty()) {
        report.fault = "game from state " + std::to_string(dealState) + ", step " +
                       std::to_string(s) + ": " + fault + "\n" + Dump(game);
        // Leaves only the step loop; the outer loop then ends because the fault is no longer
        // empty.
        break;
      }
    }
  }
  return report;
}

}  // namespace tarvine
