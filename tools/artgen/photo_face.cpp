// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "artgen/photo_figure_parts.h"

namespace tarvine::artgen::photo::parts {
namespace {

// Where the features sit, given the build of the face.
struct Features {
  double shift;  // towards the side the face is turned
  double eyeX;
  double eyeY;
  double noseX;
  double noseY;  // the tip
  double mouthY;
  double mouthHalf;
};

Features FeaturesOf(const Sample& s) {
  const Figure& f = s.f;
  Features p{};
  p.shift = f.turn * s.a * 0.24;
  p.eyeX = s.a * 0.41 * f.eyeSpacing;
  p.eyeY = -0.06 * s.b;
  p.noseX = p.shift * 1.35;
  p.noseY = p.eyeY + (0.42 * s.b) * f.noseLength;
  p.mouthY = std::fmax(0.6 * s.b, p.noseY + 2.3);
  p.mouthHalf = s.a * (0.3 + 0.2 * f.smile) * f.mouthWidth;
  return p;
}

// Skin is not one colour: warmer and redder on cheeks, nose and chin, with a faint mottle, and
// on a man the shadow of a shaved beard.
Colour SkinTone(const Sample& s, const Features& p) {
  const Figure& f = s.f;
  Colour skin = f.skin;
  const double flush = 0.6 * Gauss(s.x, s.y, p.noseX, p.noseY - 0.4, 1.0, 1.0) +
                       Gauss(std::fabs(s.x - p.shift), s.y, s.a * 0.55, 0.3 * s.b, 1.8, 1.4) *
                           (f.feminine ? 1.0 : 0.6) +
                       0.4 * Gauss(s.x, s.y, p.shift, 0.9 * s.b, 1.8, 0.8);
  skin = Mix(skin, skin * Colour{1.04, 0.84, 0.84}, 0.45 * Clamp01(flush));
  skin = skin * Colour{1 + 0.05 * (ValueNoise(s.x * 0.9, s.y * 0.9, f.seed + 41) - 0.5),
                       1 + 0.04 * (ValueNoise(s.x * 0.9, s.y * 0.9, f.seed + 42) - 0.5),
                       1 + 0.04 * (ValueNoise(s.x * 1.3, s.y * 1.3, f.seed + 43) - 0.5)};
  if (!f.feminine) {
    const double jaw = Smoothstep(p.mouthY - 1.6, p.mouthY + 0.6, s.y) *
                           (1 - 0.6 * Gauss(s.x, s.y, p.shift, p.mouthY, 1.2, 0.5)) +
                       0.6 * Gauss(s.x, s.y, p.shift, p.noseY + 1.3, p.mouthHalf * 1.1, 0.6);
    skin = Mix(skin, skin * Colour{0.9, 0.88, 0.92}, 0.15 * Clamp01(jaw));
  }
  return skin;
}

}  // namespace

FaceFrame FaceAt(const Sample& s) {
  const Figure& f = s.f;
  const double v = s.y / s.b;
  if (std::fabs(v) > 1.1) return {0, v, 1.0};
  double narrow = s.y > 0 ? 1 - f.jaw * 0.42 * v * v : 1 - 0.08 * v * v;
  // Cheekbones widen the face below the eyes and leave it narrower under them.
  narrow *= 1 + 0.06 * f.cheekbones * Gauss(v, 0, 0.05, 0, 0.3, 1) -
            0.04 * f.cheekbones * Gauss(v, 0, 0.6, 0, 0.2, 1);
  const double half = s.a * narrow;
  const double u = s.x / half;
  const double r = std::sqrt(u * u + v * v);
  return {u, v, (r - 1) * std::fmin(half, s.b)};
}

Colour ShadeEars(const Sample& s, Colour under) {
  const Figure& f = s.f;
  for (double side : {-1.0, 1.0}) {
    // A turned head shows less of the near ear and more of the far one.
    const double cx = side * s.a * (0.97 - 0.1 * f.turn * side) + f.turn * 0.6;
    const double d = EllipseDistance(s.x, s.y, cx, 0.08 * s.b, 1.15, 2.1);
    const double cover = s.Cover(d);
    if (cover <= 0) continue;
    const double lit = side * f.lightX > 0 ? 0.8 : 0.4 + 0.3 * f.fill;
    Colour colour = LitSkin(f.skin * Colour{1.04, 0.9, 0.88}, lit);
    colour = colour * (1 - 0.25 * Gauss(s.x, s.y, cx - side * 0.1, 0.08 * s.b, 0.45, 1.0));
    under = Mix(under, colour, cover);
  }
  return under;
}

Colour ShadeFace(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const FaceFrame face = FaceAt(s);
  const double cover = s.Cover(face.distance);
  if (cover <= 0) return under;
  const Features p = FeaturesOf(s);
  const double r2 = std::fmin(face.u * face.u + face.v * face.v, 0.999);
  // A face is flatter than a ball, and a turned one shows more of its far side.
  const double nu = face.u - 0.3 * f.turn;
  const double nz = std::sqrt(1 - r2) + 0.1;
  double light = 0.12 + 0.95 * Illumination(f, nu, face.v * 0.8, nz);
  light *= 1 - 0.28 * Smoothstep(0.55, 1.0, r2);  // the rim turns away from the light
  Colour colour = LitSkin(SkinTone(s, p), light);
  const double sheen = Gauss(face.u, face.v, f.lightX * 0.35, -0.45, 0.35, 0.25);
  colour = colour + Colour{1, 0.95, 0.9} * (0.06 * sheen);
  colour = colour + kRimColour * (0.45 * Rim(f, nu, face.v, nz));

  const double shadowSide = f.lightX < 0 ? 1 : -1;
  auto darken = [&colour](double amount) { colour = colour * (1 - amount); };
  auto brighten = [&colour](double amount) { colour = colour * (1 + amount); };

  // The hair throws a shadow on the forehead.
  if (f.hairStyle != HairStyle::Shaved) darken(0.18 * Smoothstep(1.6, 0.0, HairDistance(s)));

  // Cheeks: a highlight over the cheekbone, lifted by a smile, and a hollow below it.
  for (double side : {-1.0, 1.0}) {
    const double cx = side * s.a * 0.56 + p.shift;
    const double lit = side * f.lightX > 0 ? 1.0 : 0.45;
    brighten(lit * (0.04 + 0.07 * f.smile + 0.05 * f.cheekbones) *
             Gauss(s.x, s.y, cx, (0.22 - 0.06 * f.smile) * s.b, 1.5, 1.0));
    darken((0.05 + 0.08 * f.cheekbones) *
           Gauss(s.x, s.y, side * s.a * 0.74 + p.shift, 0.5 * s.b, 1.1, 1.7));
    if (f.feminine)
      colour = Mix(colour, Hex(0xE07A78) * light, 0.18 * Gauss(s.x, s.y, cx, 0.3 * s.b, 1.6, 1.1));
  }

  // Eyes in their sockets, with brows above.
  for (double side : {-1.0, 1.0}) {
    const double cx = side * p.eyeX + p.shift;
    // The near eye of a turned face looks a little larger.
    const double size = f.eyeSize * (1 + 0.08 * f.turn * side);
    const double ey = s.y - f.eyeTilt * 0.35 * (s.x - cx) * side;
    darken(0.15 * Gauss(s.x, ey, cx - shadowSide * 0.3, p.eyeY - 0.3, 1.6 * size, 1.1));
    const double rx = (f.feminine ? 1.15 : 1.0) * size;
    const double ry = (f.feminine ? 0.55 : 0.48) * size * (1 - 0.25 * f.smile);
    const double d = EllipseDistance(s.x, ey, cx, p.eyeY, rx, ry);
    const Colour white = Hex(0xF2E4DA) * (0.52 + 0.32 * light);
    colour = Mix(colour, white, s.Cover(d) * 0.45);
    const double irisX = cx + f.turn * 0.35;
    const double iris = EllipseDistance(s.x, ey, irisX, p.eyeY + 0.05, 0.55 * size, 0.55 * size);
    colour = Mix(colour, f.iris, s.Cover(std::fmax(iris, d)));
    // The key light caught in the wet of the eye.
    const double glint = Gauss(s.x, ey, irisX + f.lightX * 0.3, p.eyeY - 0.18, 0.2, 0.2);
    colour = Mix(colour, Hex(0xFFFCF4), 0.9 * glint * s.Cover(d));
    // The upper lid and its lashes, the crease above it.
    const double lid = Gauss(s.x, ey, cx, p.eyeY - ry * 0.85, rx * 1.05, f.feminine ? 0.32 : 0.24);
    colour = Mix(colour, f.hair * 0.4, (f.feminine ? 0.85 : 0.5) * lid);
    darken(0.1 * Gauss(s.x, ey, cx, p.eyeY - ry - 0.55, rx * 0.9, 0.22));
    // The lower lid catches a little light.
    brighten(0.05 * Gauss(s.x, ey, cx, p.eyeY + ry + 0.35, rx * 0.9, 0.2));

    const double bx = (s.x - cx) / (1.75 * (0.8 + 0.2 * f.eyeSpacing));
    if (std::fabs(bx) < 1.25) {
      const double arch = p.eyeY - 1.55 * f.browHeight - 0.45 * f.browArch * (1 - bx * bx) +
                          side * bx * 0.15 * f.browArch;
      const double thick = (f.feminine ? 0.3 : 0.45) * f.browWeight *
                           (1 - 0.4 * std::fabs(bx) * (side * bx > 0 ? 1 : 0));
      const double brow = Gauss(0, s.y, 0, arch, 1, thick) * Smoothstep(1.25, 0.8, std::fabs(bx)) *
                          (0.75 + 0.25 * ValueNoise(s.x * 2.5, s.y * 2.5, f.seed + 33));
      const Colour browColour = f.greying ? Mix(f.hair, Hex(0x9A9088), 0.5) : f.hair;
      colour = Mix(colour, browColour * 0.85, 0.85 * Clamp01(brow));
    }
  }

  // The nose: the bridge lit on the key's side and in shadow on the other, a lit tip, the
  // nostrils, and the shadow it throws down and away from the key.
  const double bridgeY = (p.eyeY + p.noseY) / 2;
  const double bridgeLength = (p.noseY - p.eyeY) * 0.42;
  const double w = f.noseWidth;
  darken(0.3 *
         Gauss(s.x, s.y, p.noseX + shadowSide * 0.85 * w, bridgeY + 0.5, 0.55 * w, bridgeLength));
  brighten(0.09 * Gauss(s.x, s.y, p.noseX - shadowSide * 0.3, bridgeY, 0.4, bridgeLength));
  brighten(0.08 * Gauss(s.x, s.y, p.noseX - shadowSide * 0.2, p.noseY - 0.4, 0.55 * w, 0.4));
  darken(0.28 * Gauss(s.x, s.y, p.noseX, p.noseY + 0.7, 1.3 * w, 0.4));
  for (double side : {-1.0, 1.0}) {
    darken(0.32 * Gauss(s.x, s.y, p.noseX + side * 0.62 * w, p.noseY + 0.3, 0.3, 0.25));
    darken(0.1 * Gauss(s.x, s.y, p.noseX + side * 1.15 * w, p.noseY - 0.1, 0.3, 0.6));  // the wings
  }
  darken(0.34 * Gauss(s.x, s.y, p.noseX - f.lightX * 1.5, p.noseY + 1.1, 0.9 * w, 0.6));

  // The mouth: lips with a bow in the upper one, a curved parting line, teeth in a broad smile.
  const double mx = (s.x - p.shift) / p.mouthHalf;
  if (std::fabs(mx) < 1.3) {
    const double taper = Smoothstep(1.15, 0.75, std::fabs(mx));
    const double lift = f.smile * 1.7;
    const double line = p.mouthY + lift * 0.3 - lift * mx * mx;
    const double open = f.teeth ? f.smile * 0.95 * (1 - mx * mx) : 0;
    const double full = f.lipFullness;
    const double bow = 0.18 * full * Gauss(mx, 0, 0, 0, 0.22, 1);
    const double upperLip = Gauss(0, s.y, 0, line - 0.42 * full + bow, 1, 0.36 * full) * taper;
    const double lowerLip = Gauss(0, s.y, 0, line + open + 0.55 * full, 1, 0.45 * full) * taper;
    const Colour lip = Mix(colour, f.lips * (0.62 + 0.45 * light), f.feminine ? 0.8 : 0.38);
    colour = Mix(colour, lip, 0.55 * Clamp01(upperLip));
    colour = Mix(colour, lip * 1.08, 0.65 * Clamp01(lowerLip));
    // The lower lip's sheen.
    brighten(0.12 * f.lipFullness *
             Gauss(s.x, s.y, p.shift - shadowSide * 0.4, line + open + 0.45 * full,
                   p.mouthHalf * 0.35, 0.18));
    if (open > 0.05 && s.y > line && s.y < line + open) {
      const double inTeeth =
          Smoothstep(0, 0.15, s.y - line) * Smoothstep(0, 0.15, line + open - s.y) * taper;
      colour = Mix(colour, Hex(0xFAF0E4) * (0.74 + 0.28 * light), 0.9 * inTeeth);
    }
    const double parting = Gauss(0, s.y, 0, line, 1, 0.25);
    colour = Mix(colour, f.lips * Colour{0.3, 0.16, 0.16}, std::fmin(1.0, parting) * 0.95 * taper);
    // Smile creases at the corners.
    for (double side : {-1.0, 1.0}) {
      darken(f.smile * 0.14 *
             Gauss(s.x, s.y, p.shift + side * p.mouthHalf * 1.12, line - lift * 0.8, 0.35, 0.6));
    }
  }
  darken(0.08 * Gauss(s.x, s.y, p.shift, p.mouthY + 2.0, 1.3, 0.4));  // under the lower lip
  brighten(0.06 * Gauss(s.x, s.y, p.shift - shadowSide * 0.4, 0.86 * s.b, 1.4, 0.6));  // the chin

  if (f.age > 0) {
    for (double side : {-1.0, 1.0}) {
      // The folds from nose to mouth, lines at the eyes' outer corners, bags beneath them.
      const double t = Clamp01((s.y - p.noseY) / (p.mouthY - p.noseY + 0.6));
      const double foldX = p.noseX + side * (1.5 * f.noseWidth + 0.6 * t + 0.3 * f.smile);
      darken(f.age * 0.18 * Gauss(s.x, 0, foldX, 0, 0.3, 1) * Smoothstep(-0.1, 0.1, t) *
             Smoothstep(1.1, 0.9, t));
      const double outer = side * (p.eyeX + 1.5) + p.shift;
      for (double row : {-0.35, 0.25}) {
        darken(f.age * 0.12 *
               Gauss(s.x, s.y, outer + side * 0.3, p.eyeY + row + row * (s.x - outer) * side, 0.45,
                     0.12));
      }
      darken(f.age * 0.1 * Gauss(s.x, s.y, side * p.eyeX + p.shift, p.eyeY + 1.15, 1.0, 0.25));
      // The jaw softens at the jowls.
      darken(f.age * 0.06 * Gauss(s.x, s.y, side * s.a * 0.6 + p.shift, 0.82 * s.b, 0.9, 0.5));
    }
    for (double row : {-0.55, -0.68, -0.8}) {
      darken(f.age * 0.08 * Gauss(0, s.y, 0, row * s.b, 1, 0.16) *
             Smoothstep(0.75, 0.3, std::fabs(face.u)));
    }
  }
  return Mix(under, colour, cover);
}

Colour ShadeEarrings(const Sample& s, Colour under) {
  const Figure& f = s.f;
  if (!f.earrings) return under;
  for (double side : {-1.0, 1.0}) {
    const double cx = side * s.a * (0.98 - 0.1 * f.turn * side) + f.turn * 0.6;
    const double cy = 0.34 * s.b;
    const double d = EllipseDistance(s.x, s.y, cx, cy, 0.55, 0.55);
    const double glint = Gauss(s.x, s.y, cx - 0.2, cy - 0.2, 0.3, 0.3);
    under = Mix(under, f.earring * (0.75 + 0.5 * glint), s.Cover(d));
  }
  return under;
}

Colour ShadeEyewear(const Sample& s, Colour under) {
  const Figure& f = s.f;
  if (f.eyewear == Eyewear::None) return under;
  const Features p = FeaturesOf(s);
  const double eyeY = p.eyeY + 0.1;
  const Colour frame = Hex(0x1E1A18);
  const bool dark = f.eyewear == Eyewear::Sunglasses;
  const double rx = dark ? 2.15 : 1.95;
  const double ry = dark ? 1.45 : 1.35;
  for (double side : {-1.0, 1.0}) {
    const double cx = side * p.eyeX + p.shift;
    // A rounded rectangle: a superellipse is close enough at this size.
    const double u = std::fabs(s.x - cx) / rx;
    const double v = std::fabs(s.y - eyeY) / ry;
    const double r = std::pow(std::pow(u, 3) + std::pow(v, 3), 1.0 / 3);
    const double d = (r - 1) * ry;
    if (dark) {
      const double gloss = Gauss(s.x, s.y, cx + f.lightX * 1.2, eyeY - 0.6, 0.9, 0.5);
      under = Mix(under, Hex(0x0C0C12) + Colour{0.35, 0.38, 0.45} * gloss, s.Cover(d));
    } else {
      under = under * (1 + 0.04 * s.Cover(d));
      under = Mix(under, frame, s.Cover(std::fabs(d) - 0.2));
    }
    // The arm towards the ear.
    const double arm = SegmentDistance({s.x, s.y}, {cx + side * rx * 0.95, eyeY - 0.4},
                                       {side * s.a * 0.98, eyeY - 0.2});
    under = Mix(under, frame, s.Cover(arm - 0.22));
  }
  const double bridge = SegmentDistance({s.x, s.y}, {p.shift - p.eyeX + rx * 0.9, eyeY - 0.3},
                                        {p.shift + p.eyeX - rx * 0.9, eyeY - 0.3});
  return Mix(under, frame, s.Cover(bridge - 0.2));
}

}  // namespace tarvine::artgen::photo::parts
