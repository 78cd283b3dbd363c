// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "artgen/photo_figure_parts.h"

namespace tarvine::artgen::photo::parts {
namespace {

double ShoulderHalf(const Sample& s) { return s.a * 2.3 * s.f.shoulderWidth; }
double NeckHalf(const Sample& s) { return s.a * 0.58 * s.f.neckWidth; }

// What the parts of the clothing share at one sample.
struct Torso {
  double top;    // the shoulder line's highest point
  double light;  // the cloth's lighting
  double neckHalf;
  double depth;  // how far below the top the sample lies
};

Colour ShadeSuitOpening(const Sample& s, const Torso& t, Colour colour) {
  // The jacket's V shows the shirt and the tie; lapels catch the light along their edge.
  const double half = t.neckHalf * 1.25 * Clamp01(1 - (t.depth + 1.0) / 15.0);
  const double inV = std::fabs(s.x) - half;
  const Colour shirt = s.f.shirt * (0.55 + 0.5 * t.light);
  const double lapel = Gauss(inV, 0, 1.1, 0, 0.7, 1);
  colour = Mix(colour * (1 + 0.35 * lapel), shirt, s.Cover(inV));
  return colour * (1 - 0.35 * Gauss(inV, 0, 0.2, 0, 0.35, 1));
}

Colour ShadeCollar(const Sample& s, const Torso& t, Colour colour) {
  for (double side : {-1.0, 1.0}) {
    const std::array<Point, 3> collar{{{side * t.neckHalf * 1.05, t.top - 0.8},
                                       {side * (t.neckHalf + 1.6), t.top + 3.2},
                                       {side * 0.3, t.top + 1.8}}};
    const double d = PolygonDistance({s.x, s.y}, collar);
    colour = Mix(colour, s.f.shirt * (0.6 + 0.55 * t.light), s.Cover(d));
    if (d > 0) colour = colour * (1 - 0.3 * Gauss(d, 0, 0.35, 0, 0.35, 1));
  }
  return colour;
}

// A blouse's scoop or a sweater's crew neck, showing the skin, with a necklace if worn.
Colour ShadeNeckline(const Sample& s, const Torso& t, Colour colour) {
  const Figure& f = s.f;
  const bool scoop = f.clothing == Clothing::Blouse;
  const double ry = scoop ? 5.0 : 2.6;
  const double rx = t.neckHalf * (scoop ? 1.9 : 1.35);
  const double neckline = EllipseDistance(s.x, s.y, 0, t.top - 0.5, rx, ry);
  const double chest = 0.4 + 0.65 * Illumination(f, s.x / (rx * 2.5), -0.2, 1);
  // The collarbones: a soft ridge with a hollow above it.
  const double bones = Gauss(0, s.y - t.top - 1.6 - 0.1 * std::fabs(s.x), 0, 0, 1, 0.45);
  Colour skin = LitSkin(f.skin, chest) * (0.92 + 0.06 * bones);
  colour = Mix(colour, skin, s.Cover(neckline));
  // The hem stands off the skin.
  if (s.y > t.top) colour = colour * (1 - 0.25 * Gauss(neckline, 0, 0.25, 0, 0.45, 1));
  if (f.neckwear == Neckwear::Necklace && s.y > t.top) {
    const double chain = EllipseDistance(s.x, s.y, 0, t.top - 0.5, rx * 0.75, ry * 0.8);
    colour =
        Mix(colour, Hex(0xF4F0E6) * (0.7 + 0.5 * t.light), 0.7 * Gauss(chain, 0, 0, 0, 0.3, 1));
  }
  return colour;
}

Colour ShadeTie(const Sample& s, const Torso& t, Colour colour) {
  const double top = t.top;
  const std::array<Point, 4> knot{
      {{-0.95, top + 0.2}, {0.95, top + 0.2}, {0.6, top + 2.0}, {-0.6, top + 2.0}}};
  const std::array<Point, 5> blade{{{-0.6, top + 2.0},
                                    {0.6, top + 2.0},
                                    {1.7, top + 13.5},
                                    {0, top + 15.5},
                                    {-1.7, top + 13.5}}};
  const double dk = PolygonDistance({s.x, s.y}, knot);
  const double db = PolygonDistance({s.x, s.y}, blade);
  // Rounded across, brighter on the lit side, the knot's lower edge in shadow.
  const double round = 0.65 + 0.45 * (1 - std::fabs(s.x) / 1.8) + (s.x * s.f.lightX > 0 ? 0.15 : 0);
  Colour tie = s.f.tie * round * (0.75 + 0.35 * t.light);
  if (db < 0) tie = tie * (1 - 0.35 * Gauss(dk, 0, 0, 0, 0.25, 1));
  return Mix(colour, tie, s.Cover(std::fmin(dk, db)));
}

Colour ShadeBowTie(const Sample& s, const Torso& t, Colour colour) {
  const double y = t.top + 1.0;
  const std::array<Point, 3> left{{{-0.3, y}, {-3.1, y - 1.5}, {-3.0, y + 1.6}}};
  const std::array<Point, 3> right{{{0.3, y}, {3.1, y - 1.5}, {3.0, y + 1.6}}};
  const double d = std::fmin(PolygonDistance({s.x, s.y}, left), PolygonDistance({s.x, s.y}, right));
  const double sheen = 0.7 + 0.5 * Gauss(s.x, s.y, -1.8, y - 0.6, 1.0, 0.6);
  colour = Mix(colour, s.f.tie * sheen, s.Cover(d));
  return Mix(colour, s.f.tie * 0.8, s.Cover(EllipseDistance(s.x, s.y, 0, y, 0.75, 0.9)));
}

}  // namespace

double ShoulderTop(const Sample& s) { return s.b * 1.1; }

// The outline of neck and shoulders: below this line lies the body. The trapezius slopes off
// the neck, then the shoulder rounds over into the arm.
double ShoulderLine(const Sample& s, double x) {
  const double half = ShoulderHalf(s);
  const double t = std::fabs(x) / half;
  const double top = ShoulderTop(s);
  if (t <= 1)
    return top + 4.2 * std::sqrt(t) + 6.8 * std::pow(std::fmax(0.0, t - 0.62) / 0.38, 2.0);
  return top + 11.0 + (std::fabs(x) - half) * 9.0;  // the arms hang almost straight
}

Colour ShadeNeck(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double half = NeckHalf(s) + std::fmax(0.0, s.y - s.b) * 0.15;
  const double distance =
      std::fmax(std::fabs(s.x) - half, std::fmax(0.3 * s.b - s.y, s.y - (ShoulderTop(s) + 4)));
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  const double t = std::clamp(s.x / (half * 1.2), -0.95, 0.95);
  double light = 0.2 + 0.7 * Illumination(f, t, 0, std::sqrt(1 - t * t));
  // The chin throws its shadow down the neck, longer on the side away from the key.
  const double edge =
      s.b * 1.15 + s.b * 0.25 * Clamp01(-s.x * f.lightX * 0.4) + s.b * 0.2 * std::fabs(f.tilt) * 3;
  light *= 0.4 + 0.6 * Smoothstep(edge - s.b * 0.2, edge + s.b * 0.25, s.y);
  return Mix(under, LitSkin(f.skin * Colour{1.0, 0.97, 0.96}, light), cover);
}

Colour ShadeBody(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double cover = s.Cover(ShoulderLine(s, s.x) - s.y);
  if (cover <= 0) return under;
  // The chest is a wide cylinder, the shoulders round over at its sides.
  const double across = std::clamp(s.x / (ShoulderHalf(s) * 1.1), -0.98, 0.98);
  const double nz = std::sqrt(1 - across * across);
  const double overShoulder =
      -0.9 * Smoothstep(ShoulderTop(s) + 6, ShoulderTop(s), s.y) * std::fabs(across);
  const Torso t{ShoulderTop(s), 0.4 + 0.7 * Illumination(f, across, overShoulder - 0.2, nz),
                NeckHalf(s), s.y - ShoulderTop(s)};

  Colour cloth = f.clothes;
  if (f.clothing == Clothing::StripedShirt) {
    const double phase = std::sin(s.x * 2 * 3.14159265 / 1.7);
    cloth = Mix(cloth, f.stripe, 0.55 * Smoothstep(0.35, 0.85, phase));
  }
  if (f.clothing == Clothing::Sweater) {
    const double knit = ValueNoise(s.x * 1.6, s.y * 0.9, f.seed + 11);
    cloth = cloth * (0.94 + 0.12 * knit);
  }
  // Folds: a few soft creases from the shoulders towards the middle.
  cloth = cloth * (0.93 + 0.14 * ValueNoise(s.x * 0.35 + t.depth * 0.25, s.y * 0.2, f.seed + 12));
  // The neck and the head throw a shadow on the collar and chest, away from the key.
  const double neckShadow = Gauss(s.x, s.y, f.lightX * -1.6, t.top + 1.0, t.neckHalf * 1.5, 2.4);
  Colour colour = cloth * t.light * (1 - 0.32 * neckShadow);
  colour = colour + kRimColour * (0.5 * Rim(f, across, overShoulder, nz));
  // Where the arms meet the chest the cloth folds into shadow.
  for (double side : {-1.0, 1.0}) {
    colour = colour * (1 - 0.22 * Gauss(s.x, 0, side * ShoulderHalf(s) * 0.78, 0, 1.1, 1) *
                               Smoothstep(t.top + 7, t.top + 13, s.y));
  }

  switch (f.clothing) {
    case Clothing::Suit:
      colour = ShadeCollar(s, t, ShadeSuitOpening(s, t, colour));
      break;
    case Clothing::Shirt:
    case Clothing::StripedShirt:
      colour = ShadeCollar(s, t, colour);
      break;
    case Clothing::Blouse:
    case Clothing::Sweater:
      colour = ShadeNeckline(s, t, colour);
      break;
  }
  if (f.neckwear == Neckwear::Tie) colour = ShadeTie(s, t, colour);
  if (f.neckwear == Neckwear::BowTie) colour = ShadeBowTie(s, t, colour);
  return Mix(under, colour, cover);
}

}  // namespace tarvine::artgen::photo::parts
