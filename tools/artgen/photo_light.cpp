// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "artgen/photo_figure_parts.h"

namespace tarvine::artgen::photo::parts {
namespace {

// A large, soft source: its light wraps a little past the line where a point source would end.
double Diffuse(Vec3 n, Vec3 light) {
  constexpr double kWrap = 0.3;
  return std::fmax(0.0, (Dot(n, light) + kWrap) / (1 + kWrap));
}

}  // namespace

// The key light and the fill, which comes lower from the other side and is softer.
double Illumination(const Figure& f, double nx, double ny, double nz) {
  const Vec3 n = Unit({nx, ny, nz});
  const double key = Diffuse(n, Unit({f.lightX, -0.6, 0.9}));
  const double fill = Diffuse(n, Unit({-f.lightX * 1.3, -0.1, 0.8}));
  return key + f.fill * 0.55 * fill;
}

// The rim light, behind the sitter on the side away from the key: it lights only the edges.
double Rim(const Figure& f, double nx, double ny, double nz) {
  if (f.rim <= 0) return 0;
  const Vec3 n = Unit({nx, ny, nz});
  const double side = f.lightX < 0 ? 1 : -1;
  return f.rim * std::pow(1 - Clamp01(n.z), 2.2) * Clamp01(n.x * side * 1.4 + 0.15 - 0.3 * n.y);
}

// Skin under a light of the given strength: shadows turn warmer and redder, not grey.
Colour LitSkin(Colour skin, double light) {
  const Colour shadow = skin * Colour{0.5, 0.35, 0.33};
  return Mix(shadow, skin * 1.08, Clamp01(light)) + skin * (0.12 * std::fmax(0.0, light - 1));
}

}  // namespace tarvine::artgen::photo::parts
