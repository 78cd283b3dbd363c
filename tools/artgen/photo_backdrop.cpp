// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_backdrop.h"

#include <cmath>

#include "artgen/geometry.h"

namespace tarvine::artgen::photo {
namespace {

Colour Studio(const Backdrop& b, double u, double v) {
  // A painted cloth: lit in one spot, mottled, falling off to the corners.
  const double spot = Gauss(u, v, b.lightX, 0.35, 0.55, 0.6);
  const double mottle =
      ValueNoise(u * 4, v * 3, b.seed) - 0.5 + 0.5 * (ValueNoise(u * 9, v * 7, b.seed + 1) - 0.5);
  // The cloth curves away into the floor: the lower part falls into shade.
  const double floor = Smoothstep(0.55, 1.0, v);
  return Mix(b.dark, b.light, Clamp01(spot + 0.25 * mottle - 0.3 * floor));
}

Colour Wall(const Backdrop& b, double u, double v) {
  // Panelling: vertical boards with darker joints, lit from one side.
  const double board = std::fmod(u * 5.0 + 10, 1.0);
  const double joint = Gauss(board, 0, 0, 0, 0.06, 1) + Gauss(board, 0, 1, 0, 0.06, 1);
  const double grain = ValueNoise(u * 40, v * 3, b.seed) - 0.5;
  const double lit = Smoothstep(1.2, -0.2, std::fabs(u - b.lightX) + 0.3 * v);
  Colour c = Mix(b.dark, b.light, Clamp01(lit + 0.12 * grain));
  return c * (1 - 0.3 * joint);
}

Colour Window(const Backdrop& b, double u, double v) {
  Colour c = Mix(b.dark, b.light, Smoothstep(1.1, 0.0, std::fabs(u - b.lightX) + 0.4 * v));
  // An out-of-focus window: bright panes, soft bars, light spilling round it.
  const double left = b.lightX - 0.28;
  const double right = b.lightX + 0.28;
  const double inside = Smoothstep(left - 0.06, left + 0.06, u) *
                        Smoothstep(right + 0.06, right - 0.06, u) * Smoothstep(0.04, 0.12, v) *
                        Smoothstep(0.56, 0.48, v);
  const double bars = Gauss(u, 0, b.lightX, 0, 0.035, 1) + Gauss(0, v, 0, 0.3, 1, 0.03);
  const Colour daylight = b.accent * (1 - 0.45 * Clamp01(bars));
  c = Mix(c, daylight, inside);
  return c + b.accent * (0.18 * Gauss(u, v, b.lightX, 0.3, 0.45, 0.35));
}

Colour Room(const Backdrop& b, double u, double v) {
  // A warm wall, brightest round the lamp that glows behind the group.
  const Colour c =
      Mix(b.dark, b.light,
          Smoothstep(1.0, 0.1, std::fabs(u - b.lightX) * 0.9 + std::fabs(v - 0.3) * 0.8));
  const double mottle = ValueNoise(u * 5, v * 7, b.seed) - 0.5;
  return c * (1 + 0.08 * mottle) + b.accent * (0.5 * Gauss(u, v, b.lightX, 0.18, 0.16, 0.12));
}

Colour Lights(const Backdrop& b, double u, double v) {
  // Far behind the sitter and out of focus: a dim room, its lamps and windows soft round discs.
  Colour c = Mix(b.dark, b.light, Smoothstep(1.1, 0.0, std::hypot(u - b.lightX, (v - 0.35) * 0.8)));
  for (std::uint32_t i = 0; i < 9; ++i) {
    const double cx = Hash01(i, 1, b.seed);
    const double cy = 0.05 + 0.6 * Hash01(i, 2, b.seed);
    const double r = 0.06 + 0.07 * Hash01(i, 3, b.seed);
    const double d = std::hypot(u - cx, (v - cy) * 0.6) / r;
    const double disc = Smoothstep(1.0, 0.8, d) * (0.7 + 0.3 * Smoothstep(0.5, 0.95, d));
    c = c + Mix(b.accent, b.light, Hash01(i, 4, b.seed)) * (0.28 * disc * Hash01(i, 5, b.seed));
  }
  return c;
}

}  // namespace

Colour ShadeBackdrop(const Backdrop& backdrop, double x, double y, double width, double height) {
  const double u = x / width;
  const double v = y / height;
  switch (backdrop.kind) {
    case BackdropKind::Studio:
      return Studio(backdrop, u, v);
    case BackdropKind::Wall:
      return Wall(backdrop, u, v);
    case BackdropKind::Window:
      return Window(backdrop, u, v);
    case BackdropKind::Room:
      return Room(backdrop, u, v);
    case BackdropKind::Lights:
      return Lights(backdrop, u, v);
  }
  return backdrop.dark;
}

Colour ApplyTone(Tone tone, Colour c) {
  const double l = Luminance(c);
  switch (tone) {
    case Tone::Natural:
      return c;
    case Tone::Sepia:
      return Colour{l * 1.08 + 0.04, l * 0.9 + 0.02, l * 0.68} * 0.97;
    case Tone::Mono:
      return Colour{l, l, l * 1.02};
    case Tone::Purple:
      return Mix(c, Colour{l * 0.95 + 0.05, l * 0.62, l * 1.05 + 0.06}, 0.75);
    case Tone::Golden:
      return Mix(c, Colour{l * 1.18 + 0.06, l * 0.92 + 0.03, l * 0.42}, 0.6);
    case Tone::Warm:
      return Colour{c.r * 1.08 + 0.02, c.g * 0.98, c.b * 0.82};
  }
  return c;
}

}  // namespace tarvine::artgen::photo
