#pragma once

// The deal a start-up at a given time of day makes, and the table the window shows for it, so
// that a run of the game with its clock set can be checked against the core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/canvas.h"

namespace tarvine {

// The generator state seeded from a time of day written "HH:MM:SS.cc" (hundredths after the
// point); nothing for text of another form or out of range.
std::optional<std::uint32_t> SeedAtTimeOfDay(std::string_view text);

// Base as the window holds it once shown at its initial size, after the first deal from
// generator state `state`, with the built-in card back.
Bitmap DealtTable(std::uint32_t state);

// The bitmap as a binary portable pixmap (P6).
std::string Ppm(const Bitmap& bitmap);

}  // namespace tarvine
