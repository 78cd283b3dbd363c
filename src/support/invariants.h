// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/rules/model.h"

namespace tarvine {

// Checks what holds of a dealt game between any two calls into the rules: every reference
// names one of the 52 records; outside cheat mode each card lies exactly once on the stacks,
// the build piles, the reserve or in hand, unless its whole suit has been completed; the
// reserve holds at most 16 cards in card-number order, in cheat mode with equal cards allowed
// side by side; the Deal button and DragCards are off exactly while cards are carried. Returns an
// empty string when all holds, else the first fault found.
std::string CheckInvariants(const Game& game);

}  // namespace tarvine
