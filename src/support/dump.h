// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-screen text picture of a game, for test failures and for reading a position.

#include <string>

#include "core/rules/model.h"

namespace tarvine {

// "AS", "TH", "KD": rank letter then suit letter.
std::string CardName(const TCard& card);

// One grid slot: a build pile shows its run ("4H-9H", "--" when empty), a stack its slot and
// current card ("3:QS", "3:[QS]" face down, "--" used up), a button slot "..".
std::string PileText(const Game& game, int col, int row);

// One line per grid row with the four slots, then the reserve, the carried run and counters.
std::string Dump(const Game& game);

}  // namespace tarvine
