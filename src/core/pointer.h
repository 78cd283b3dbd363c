#pragma once

// Which pile lies under the pointer.

#include <cstdint>

namespace tarvine {

// Maps a position in client coordinates to a pile address. Column and row are assigned only
// where a rule says so, then clamped: a value no rule assigns stays as the caller gave it.
void GetPileCoordinates(int x, int y, int clientWidth, std::int16_t reserveCount, bool carrying,
                        std::int16_t& column, std::int16_t& row);

}  // namespace tarvine
