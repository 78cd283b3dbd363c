// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "artgen/photo_figure_parts.h"

namespace tarvine::artgen::photo::parts {
namespace {

// Fine strands along a direction given by (along, across): two octaves of stretched noise.
double Strands(double along, double across, std::uint32_t seed) {
  return 0.6 * ValueNoise(across * 3.2, along * 0.22, seed) +
         0.4 * ValueNoise(across * 7.0, along * 0.4, seed + 1);
}

}  // namespace

// Hair that hangs behind the head and neck; in front, the part that falls over the shoulders.
Colour ShadeLongHair(const Sample& s, Colour under, Colour hair, bool front) {
  const Figure& f = s.f;
  if (f.hairStyle == HairStyle::TiedBack && !front) {
    // A round bun high at the back of the head, seen over the crown, its strands wound round.
    const double cx = s.a * 0.4 * f.fringeSide;
    const double cy = -1.2 * s.b;
    const double r = s.a * 0.48;
    const double d = EllipseDistance(s.x, s.y, cx, cy, r, r * 0.9);
    const double u = std::clamp((s.x - cx) / r, -0.95, 0.95);
    const double v = std::clamp((s.y - cy) / r, -0.95, 0.95);
    const double lit =
        std::fmin(1.2, Illumination(f, u, v, std::sqrt(std::fmax(0.05, 1 - u * u - v * v))));
    const double wound = Strands(std::atan2(s.y - cy, s.x - cx) * 3,
                                 std::hypot(s.x - cx, s.y - cy) * 2.5, f.seed + 23);
    const Colour colour = hair * (0.35 + 0.5 * lit + 0.35 * (wound - 0.5)) +
                          Colour{0.12, 0.12, 0.14} * (0.5 * lit * wound);
    return Mix(under, colour, s.Cover(d));
  }
  if (f.hairStyle != HairStyle::Long && f.hairStyle != HairStyle::Bob) return under;
  if (front && s.y < ShoulderLine(s, s.x) - 1.5) return under;
  const double rx = s.a * (1.18 + 0.12 * f.hairVolume);
  const double waveX = f.wave * 0.9 * std::sin(s.y * 0.55 + f.seed % 7);
  double distance;
  if (s.y < 0) {
    distance = EllipseDistance(s.x, s.y, 0, -0.1 * s.b, rx, s.b * 1.2);
  } else {
    const double fall = Clamp01(s.y / f.hairLength);
    const double flare = f.hairStyle == HairStyle::Long ? 8.0 : 1.2;
    const double half = rx + fall * f.hairVolume * flare * 0.6 + waveX * fall;
    const double ragged = 1.2 * ValueNoise(s.x * 1.4, 3.0, f.seed + 21);
    distance = std::fmax(std::fabs(s.x) - half, s.y - (f.hairLength + ragged));
    // Below the chin the hair parts around the neck and the chest.
    const double inner = s.a * 0.66 + std::fmax(0.0, s.y - s.b * 0.9) * 0.3 + waveX * 0.5;
    if (s.y > s.b * 0.4) distance = std::fmax(distance, inner - std::fabs(s.x));
  }
  distance += 0.3 * (ValueNoise(s.x * 2.5, s.y * 0.6, f.seed + 24) - 0.5);
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  // Inside, behind the head, the hair lies in shadow; the lit side of each lock shines.
  const double depth = Clamp01(-distance / (rx * 0.6));
  const double strands = Strands(s.y, s.x + waveX, f.seed + 22);
  const double lit = Illumination(f, std::clamp(s.x / (rx * 1.6), -0.95, 0.95), 0, 0.6);
  const double sheen = std::pow(strands, 3) * Gauss(std::fabs(s.x), 0, rx * 0.95, 0, 1.6, 1) *
                       (0.5 + 0.5 * std::sin(s.y * 0.55 + f.seed % 7 + 1.2));
  Colour colour = hair * (0.4 + 0.25 * (1 - depth) + 0.3 * strands + 0.2 * lit);
  colour = colour + (hair * 0.5 + Colour{0.12, 0.12, 0.15}) * (0.6 * sheen * lit);
  return Mix(under, colour, cover);
}

// Where the front hair covers the head: above the hairline, and over the temples.
double HairDistance(const Sample& s) {
  const Figure& f = s.f;
  const double rx = s.a * (1.08 + 0.1 * f.hairVolume);
  const double ry = s.b * (1.02 + 0.08 * f.hairVolume);
  const double cap = EllipseDistance(s.x, s.y, 0, -0.18 * s.b, rx, ry);
  const double u = s.x / s.a;
  double hairline;
  switch (f.hairStyle) {
    case HairStyle::Receding:
      hairline = -0.66 * s.b + 0.25 * s.b * u * u * u * u;
      break;
    case HairStyle::Slick:
      hairline = -0.56 * s.b + 0.2 * s.b * u * u;
      break;
    case HairStyle::Shaved:
      hairline = -0.55 * s.b + 0.18 * s.b * u * u;
      break;
    default:
      hairline = -0.5 * s.b + 0.18 * s.b * u * u;
      break;
  }
  if (f.fringe == Fringe::Straight)
    hairline = std::fmax(hairline, -0.27 * s.b + 0.05 * s.b * u * u);
  if (f.fringe == Fringe::Swept) {
    const double t = Clamp01(0.5 + 0.5 * u * f.fringeSide);
    hairline = -0.85 * s.b + 0.7 * s.b * std::pow(t, 1.3);
  }
  if (f.fringe == Fringe::None && f.feminine && f.hairStyle != HairStyle::TiedBack) {
    // A parting: the hair sweeps down from it to cover the temples.
    hairline = -0.72 * s.b + 0.5 * s.b * std::fabs(u - 0.3 * f.fringeSide);
  }
  double distance = std::fmax(cap, s.y - hairline);
  // Hair framing the face down the sides.
  double sideLength = -0.02 * s.b;
  double sideInner = 0.92 * s.a;
  if (f.hairStyle == HairStyle::Long || f.hairStyle == HairStyle::Bob) {
    sideLength = f.hairStyle == HairStyle::Long ? 0.75 * s.b : 0.55 * s.b;
    sideInner = 0.84 * s.a;
  }
  if (f.hairStyle == HairStyle::TiedBack || f.hairStyle == HairStyle::Receding)
    sideLength = -0.25 * s.b;
  // Down the sides the hair hugs the head, narrowing towards the ears.
  const double hug =
      EllipseDistance(s.x, s.y, 0, -0.3 * s.b, s.a * (1.03 + 0.12 * f.hairVolume), s.b * 1.12);
  const double side = std::fmax(std::fmax(sideInner - std::fabs(s.x), hug),
                                std::fmax(s.y - sideLength, -0.6 * s.b - s.y));
  distance = std::fmin(distance, side);
  // Loose strands break the outline, most of all round the crown.
  const double around = std::atan2(s.y + 0.18 * s.b, s.x);
  const double flyaway =
      Smoothstep(0.2 * s.b, -0.6 * s.b, s.y) * (ValueNoise(around * 30, 0.5, f.seed + 34) - 0.5);
  return distance + 0.4 * (ValueNoise(s.x * 1.6, s.y * 1.6, f.seed + 31) - 0.5) + 0.7 * flyaway;
}

Colour ShadeHair(const Sample& s, Colour under) {
  const Figure& f = s.f;
  Colour hair = f.greying ? Mix(f.hair, Hex(0xB8B2AA), 0.55) : f.hair;
  const double distance = HairDistance(s);
  const double u = s.x / (s.a * 1.1);
  const double v = (s.y + 0.16 * s.b) / (s.b * 1.05);
  const double r2 = std::fmin(u * u + v * v, 0.99);
  const double nz = std::sqrt(1 - r2);
  const double light = std::fmin(1.2, Illumination(f, u, v, nz));
  // Strands run from the crown, or from the parting, outwards.
  const double crownX =
      f.fringe == Fringe::None ? 0.3 * f.fringeSide * s.a : -0.3 * f.fringeSide * s.a;
  const double angle = std::atan2(s.y + 0.9 * s.b, s.x - crownX);
  const double radius = std::hypot(s.x - crownX, s.y + 0.9 * s.b);
  const double strands = Strands(radius, angle * 6.0, f.seed + 32);
  // The highlight is a band across the strands, where the hair faces between light and camera.
  const double band = Gauss(radius, 0, s.b * 0.6, 0, s.b * 0.24, 1) *
                      Gauss(std::cos(angle), 0, -f.lightX * 0.6, 0, 0.8, 1);

  if (f.hairStyle == HairStyle::Shaved) {
    // Stubble: skin darkened by the hair beneath it, fading out at the hairline.
    const double cover = Smoothstep(0.9, -0.9, distance) * s.Cover(FaceAt(s).distance - 0.6);
    Colour colour = Mix(LitSkin(f.skin, 0.25 + 0.85 * light), hair, 0.5 + 0.15 * strands);
    colour = colour + kRimColour * (0.4 * Rim(f, u, v, nz));
    under = Mix(under, colour, cover);
    if (f.tuft) {
      const std::array<Point, 6> lock{{{-1.6, -0.72 * s.b},
                                       {-1.4, -1.08 * s.b},
                                       {-0.4, -1.36 * s.b},
                                       {1.0, -1.3 * s.b},
                                       {1.8, -1.02 * s.b},
                                       {0.9, -0.7 * s.b}}};
      const double d = PolygonDistance({s.x, s.y}, lock) - 0.2 + 0.8 * (strands - 0.5);
      under = Mix(under, hair * (0.6 + 0.5 * light + 0.3 * strands), s.Cover(d));
    }
    return under;
  }
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  Colour colour = hair * (0.4 + 0.55 * light + 0.4 * (strands - 0.5));
  const Colour gloss = hair * 0.6 + Colour{0.17, 0.17, 0.2};
  colour =
      colour + gloss * (1.1 * band * (0.3 + std::pow(strands, 2)) * std::fmin(1.0, light + 0.2));
  colour = colour + kRimColour * (0.35 * Rim(f, u, v, nz));
  if (f.hairStyle == HairStyle::Slick) {
    // A side parting, combed flat: a dark line with a glint beside it.
    const double part = -0.38 * s.a;
    colour = colour *
             (1 - 0.45 * Gauss(s.x, 0, part, 0, 0.3, 1) * Smoothstep(-0.45 * s.b, -0.7 * s.b, s.y));
    colour = colour +
             Colour{0.2, 0.2, 0.22} * (0.4 * Gauss(s.x, s.y, part + 1.0, -0.85 * s.b, 0.6, 0.9));
  }
  // Hair thins to the skin along the hairline.
  const double soft = Smoothstep(-0.9, 0.2, distance) * 0.35;
  return Mix(under, colour, cover * (1 - soft));
}

}  // namespace tarvine::artgen::photo::parts
