// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which pile lies under the pointer.

#include <cstdint>

namespace tarvine::inline core {

// Maps a position in client coordinates to a pile address. Column and row are assigned only
// where a rule says so, then clamped: a value no rule assigns stays as the caller gave it.
// A grid row's band runs down to the next row's top edge, so a press in the gap below a card
// names that card's row, as a press between two columns names the column on the left.
void GetPileCoordinates(int x, int y, int clientWidth, std::int16_t reserveCount, bool carrying,
                        std::int16_t& column, std::int16_t& row);

}  // namespace tarvine::inline core
