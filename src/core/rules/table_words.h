// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table told in words, for those who cannot see it: a card, a run, every place of the grid,
// the reserve and what is carried. The words of the places and of the moves join them here.

#include <string>

#include "core/rules/model.h"

namespace tarvine::inline core {

// "Queen of Hearts".
std::string CardWords(const TCard& card);

// One card, or "Four of Hearts up to Nine of Hearts".
std::string RunWords(const Game& game, CardRef bottom, CardRef top);

// Each row's four places, the reserve, the completed suits and the run being carried.
std::string TableDescription(const Game& game);

// The run being carried; empty while nothing is.
std::string CarriedWords(const Game& game);

}  // namespace tarvine::inline core
