// SPDX-License-Identifier: GPL-3.0-or-later
// The four Ace pictures: a grey spade with a caption and a rubber duck, and three large suit
// symbols.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "artgen/geometry.h"
#include "artgen/photo_image.h"
#include "artgen/photo_lettering.h"
#include "artgen/photo_quantise.h"
#include "artgen/registry.h"
#include "artgen/shapes.h"

namespace tarvine::artgen {

namespace {

using photo::Colour;
using photo::Hex;
using photo::Mix;

constexpr int kCell = 35;
constexpr int kHeight = 60;
constexpr Rgb kSpadeGrey{138, 138, 142};
constexpr Colour kWhite = Hex(0xFFFFFF);

// A little fixed grain, so the duck reads as a photograph rather than a flat drawing.
double Grain(double x, double y) {
  return photo::Hash01(static_cast<std::int64_t>(std::floor(x * 2)),
                       static_cast<std::int64_t>(std::floor(y * 2)), 7) -
         0.5;
}

// An ellipsoid blob: the surface normal where (x, y) lies inside the ellipse, or no normal.
bool Blob(double x, double y, double cx, double cy, double rx, double ry, Vec3& normal) {
  const double u = (x - cx) / rx;
  const double v = (y - cy) / ry;
  const double d = u * u + v * v;
  if (d > 1) return false;
  normal = Unit({u, v, std::sqrt(1 - d) + 0.05});
  return true;
}

const Vec3 kLight = Unit({-0.55, -0.7, 0.6});

Colour Shade(Colour base, Vec3 n, double shininess, double x, double y) {
  const double diffuse = std::max(0.0, Dot(n, kLight));
  const Vec3 half = Unit({kLight.x, kLight.y, kLight.z + 1});
  const double specular = std::pow(std::max(0.0, Dot(n, half)), shininess);
  // Light bouncing up from the white table softens the underside.
  const double bounce = std::max(0.0, n.y) * 0.18;
  const Colour lit = base * (0.42 + 0.68 * diffuse + bounce + 0.05 * Grain(x, y));
  return Mix(lit, kWhite, std::min(1.0, specular * 0.85));
}

// The duck faces left: body, a raised tail, head, beak and eye.
bool Duck(double x, double y, Colour& out) {
  constexpr Colour kYellow = Hex(0xFACC14);
  constexpr Colour kOrange = Hex(0xF06E14);
  Vec3 n{};
  const double ex = x - 21.4;
  const double ey = y - 33.9;
  if (ex * ex + ey * ey < 1.1 * 1.1) {
    out = (ex + 0.35) * (ex + 0.35) + (ey + 0.35) * (ey + 0.35) < 0.16 ? kWhite : Hex(0x14100A);
    return true;
  }
  if (Blob(x, y, 16.1, 36.9, 3.6, 1.7, n)) {
    const bool mouth = std::abs(y - 37.0) < 0.28 && x < 18.0;
    out = mouth ? Hex(0x96320A) : Shade(kOrange, n, 30, x, y);
    return true;
  }
  if (Blob(x, y, 23.0, 35.3, 5.6, 5.4, n)) {
    out = Shade(kYellow, n, 40, x, y);
    return true;
  }
  const bool tail = Blob(x, y, 31.9, 41.6, 2.6, 4.0, n);
  Vec3 body{};
  if (Blob(x, y, 25.8, 46.2, 8.9, 6.6, body)) {
    // The wing: a shallow fold on the side that catches less light.
    const double wx = (x - 27.6) / 5.0;
    const double wy = (y - 45.7) / 3.0;
    const double wing = wx * wx + wy * wy;
    Colour c = Shade(kYellow, body, 40, x, y);
    // The head shades the body just beneath it.
    const double hx = x - 23.0;
    const double hy = y - 35.3;
    const double fromHead = std::sqrt(hx * hx + hy * hy) - 5.5;
    if (hy > 0 && fromHead < 2.0) c = c * (0.78 + 0.11 * fromHead);
    if (wing < 1 && wing > 0.6) c = c * 0.86;
    out = c;
    return true;
  }
  if (tail) {
    out = Shade(kYellow, n, 40, x, y);
    return true;
  }
  return false;
}

// The duck's shadow on the white ground.
double Shadow(double x, double y) {
  const double u = (x - 26.0) / 10.0;
  const double v = (y - 52.4) / 1.8;
  const double d = u * u + v * v;
  return d < 1 ? 0.22 * (1 - d) : 0.0;
}

constexpr std::string_view kCaption = "\"A duck!\"";

PaletteImage DrawAces() {
  const Shape spade = Spade(1.5, 1.5, 29.5, 38.0);
  const std::array<Shape, 3> symbols{Heart(6, 15.5, 28, 42.5), Club(6, 15, 28, 44),
                                     Diamond(6.5, 15, 27.5, 45)};

  photo::PhotoImage sheet(kCell * 4, kHeight);
  const std::array<Colour, 3> inks{photo::ToColour(clRed), photo::ToColour(clBlack),
                                   photo::ToColour(clRed)};
  photo::Supersample(sheet, {0, 0, kCell * 4, kHeight}, 4, [&](double x, double y) {
    const int cell = static_cast<int>(x) / kCell;
    const double cx = x - cell * kCell;
    if (cell == 0) {
      Colour duck;
      if (Duck(cx, y, duck)) return duck;
      if (spade.Contains({cx, y})) return photo::ToColour(kSpadeGrey);
      return Mix(kWhite, Hex(0x5A5A50), Shadow(cx, y));
    }
    const std::size_t s = static_cast<std::size_t>(cell - 1);
    return symbols[s].Contains({cx, y}) ? inks[s] : kWhite;
  });

  // The caption is lettered over the spade and under the duck.
  constexpr int kCaptionTop = 17;
  photo::PhotoImage caption(kCell, 8, kWhite);
  photo::DrawCentredText(caption, 0, kCell, 0, kCaption, {});
  for (int y = 0; y < caption.Height(); ++y) {
    for (int x = 0; x < kCell; ++x) {
      Colour ignored;
      if (photo::Luminance(caption.At(x, y)) < 0.5 &&
          !Duck(x + 0.5, kCaptionTop + y + 0.5, ignored)) {
        sheet.Set(x, kCaptionTop + y, {});
      }
    }
  }
  return photo::Quantise(sheet, {.exact = {clWhite, clBlack, clRed, kSpadeGrey}});
}

const Register kAces("Aces", DrawAces);

}  // namespace

}  // namespace tarvine::artgen
