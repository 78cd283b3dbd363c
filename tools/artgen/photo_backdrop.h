// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What stands behind the sitters: a studio ground, a panelled wall, a wall with a window, a lamplit
// room, or a room far behind, its lamps blurred to discs.

#include <cstdint>

#include "artgen/photo_image.h"

namespace tarvine::artgen::photo {

enum class BackdropKind { Studio, Wall, Window, Room, Lights };

struct Backdrop {
  BackdropKind kind = BackdropKind::Studio;
  Colour light = Hex(0x7A9CC8);   // where the backdrop is lit
  Colour dark = Hex(0x24385E);    // its far corners
  Colour accent = Hex(0xFFF4D8);  // a window's daylight, a lamp's glow
  double lightX = 0.35;           // across the picture, 0 to 1: where the light falls
  std::uint32_t seed = 1;
};

// The colour at (x, y) of a picture width x height.
Colour ShadeBackdrop(const Backdrop& backdrop, double x, double y, double width, double height);

enum class Tone { Natural, Sepia, Mono, Purple, Golden, Warm };

Colour ApplyTone(Tone tone, Colour c);

}  // namespace tarvine::artgen::photo
