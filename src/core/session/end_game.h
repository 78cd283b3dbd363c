// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every end of a game does first, whether it was won, dealt over or closed: the clock
// display shows the final time, the clock stops and the carried cards are let go. The rest of
// EndGame, the congratulations and the low time, is the session's.

#include "core/rules/model.h"

namespace tarvine::inline core {

void StopGame(Game& game);

}  // namespace tarvine::inline core
