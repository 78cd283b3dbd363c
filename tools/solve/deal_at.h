// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The deal a start-up at a given time of day makes, and the tables the window shows along a
// path, so that a run of the game with its clock set can be checked against the core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pixels/canvas.h"
#include "core/solve/solver.h"

namespace tarvine {

// The generator state seeded from a time of day written "HH:MM:SS.cc" (hundredths after the
// point); nothing for text of another form or out of range.
std::optional<std::uint32_t> SeedAtTimeOfDay(std::string_view text);

// Base as the window holds it at its initial size with the built-in card back: after the first
// deal from generator state `state`, then after each of the steps but one that wins (which
// deals anew). The piles are redrawn as the rules ask, so that pixels one pile's drawing leaves
// outside its cell stay as they do on the screen.
std::vector<Bitmap> TablesAlong(std::uint32_t state, const std::vector<SolveStep>& steps);

// The bitmap as a binary portable pixmap (P6).
std::string Ppm(const Bitmap& bitmap);

}  // namespace tarvine
