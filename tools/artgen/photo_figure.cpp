#include "artgen/photo_figure.h"

#include <array>
#include <cmath>

#include "artgen/photo_shapes.h"

namespace tarvine::artgen::photo {
namespace {

// One sample in the figure's own frame: the face centre at the origin, units of a scale-1 pixel.
struct Sample {
  const Figure& f;
  double x;
  double y;
  double fw;
  double a;  // face half width
  double b;  // face half height
  double Cover(double distance) const { return Coverage(distance, fw); }
};

struct Light {
  double x;
  double y;
  double z;
};

Light LightOf(const Figure& f) {
  const double n = std::sqrt(f.lightX * f.lightX + 0.36 + 0.81);
  return {f.lightX / n, -0.6 / n, 0.9 / n};
}

double Lambert(const Figure& f, double nx, double ny, double nz) {
  const Light l = LightOf(f);
  const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
  return std::fmax(0.0, (nx * l.x + ny * l.y + nz * l.z) / len);
}

// Skin under a light of the given strength: shadows turn warmer and redder, not grey.
Colour LitSkin(Colour skin, double light) {
  const Colour shadow = skin * Colour{0.58, 0.42, 0.40};
  return Mix(shadow, skin * 1.08, Clamp01(light));
}

double ShoulderTop(const Sample& s) { return s.b * 1.2; }
double ShoulderHalf(const Sample& s) { return s.a * 2.35; }

// The outline of neck and shoulders: below this line lies the body.
double ShoulderLine(const Sample& s, double x) {
  const double t = std::fabs(x) / ShoulderHalf(s);
  const double top = ShoulderTop(s);
  if (t <= 1) return top + 9.0 * std::pow(t, 1.25);
  return top + 9.0 + (std::fabs(x) - ShoulderHalf(s)) * 3.0;
}

// What the parts of the clothing share at one sample.
struct Torso {
  double top;       // the shoulder line's highest point
  double light;     // the cloth's lighting
  double neckHalf;
  double depth;     // how far below the top the sample lies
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
  const double chest = 0.4 + 0.65 * Lambert(f, s.x / (rx * 2.5), -0.2, 1);
  colour = Mix(colour, LitSkin(f.skin, chest) * 0.92, s.Cover(neckline));
  // The hem stands off the skin.
  if (s.y > t.top) colour = colour * (1 - 0.25 * Gauss(neckline, 0, 0.25, 0, 0.45, 1));
  if (f.neckwear == Neckwear::Necklace && s.y > t.top) {
    const double chain = EllipseDistance(s.x, s.y, 0, t.top - 0.5, rx * 0.75, ry * 0.8);
    colour = Mix(colour, Hex(0xF4F0E6) * (0.7 + 0.5 * t.light), 0.7 * Gauss(chain, 0, 0, 0, 0.3, 1));
  }
  return colour;
}

Colour ShadeTie(const Sample& s, const Torso& t, Colour colour) {
  const double top = t.top;
  const std::array<Point, 4> knot{{{-0.95, top + 0.2}, {0.95, top + 0.2}, {0.6, top + 2.0}, {-0.6, top + 2.0}}};
  const std::array<Point, 5> blade{{{-0.6, top + 2.0}, {0.6, top + 2.0}, {1.7, top + 13.5}, {0, top + 15.5}, {-1.7, top + 13.5}}};
  const double dk = PolygonDistance({s.x, s.y}, knot);
  const double db = PolygonDistance({s.x, s.y}, blade);
  // Rounded across, brighter on the lit side, the knot's lower edge in shadow.
  const double round = 0.65 + 0.45 * (1 - std::fabs(s.x) / 1.8) + (s.x * s.f.lightX < 0 ? 0.15 : 0);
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

Colour ShadeBody(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double cover = s.Cover(ShoulderLine(s, s.x) - s.y);
  if (cover <= 0) return under;
  const double across = std::clamp(s.x / (ShoulderHalf(s) * 1.15), -0.98, 0.98);
  const Torso t{ShoulderTop(s), 0.45 + 0.7 * Lambert(f, across, -0.35, std::sqrt(1 - across * across)),
                s.a * 0.6, s.y - ShoulderTop(s)};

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
  cloth = cloth * (0.94 + 0.12 * ValueNoise(s.x * 0.35 + t.depth * 0.25, s.y * 0.2, f.seed + 12));
  // The neck's shadow falls on the collar and chest.
  Colour colour = cloth * t.light * (1 - 0.3 * Gauss(s.x, s.y, f.lightX * -1.2, t.top + 0.5, t.neckHalf * 1.4, 2.0));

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

// Hair that hangs behind the head and neck; in front, the part that falls over the shoulders.
Colour ShadeLongHair(const Sample& s, Colour under, Colour hair, bool front) {
  const Figure& f = s.f;
  if (f.hairStyle == HairStyle::TiedBack && !front) {
    // A knot of hair high at the back of the head, seen over the crown.
    const double d = EllipseDistance(s.x, s.y, s.a * 0.45, -1.08 * s.b, s.a * 0.42, s.b * 0.3);
    const double lit = 0.6 + 0.4 * Gauss(s.x, s.y, s.a * 0.3, -1.2 * s.b, 1.2, 0.8);
    return Mix(under, hair * lit + Colour{0.1, 0.1, 0.12} * (lit - 0.6), s.Cover(d));
  }
  if (f.hairStyle != HairStyle::Long && f.hairStyle != HairStyle::Bob) return under;
  if (front && s.y < ShoulderLine(s, s.x) - 1.5) return under;
  const double rx = s.a * (1.18 + 0.12 * f.hairVolume);
  double distance;
  if (s.y < 0) {
    distance = EllipseDistance(s.x, s.y, 0, -0.1 * s.b, rx, s.b * 1.2);
  } else {
    const double fall = Clamp01(s.y / f.hairLength);
    const double flare = f.hairStyle == HairStyle::Long ? 5.0 : 1.2;
    const double half = rx + fall * f.hairVolume * flare * 0.6;
    const double ragged = 0.8 * ValueNoise(s.x * 0.9, 3.0, f.seed + 21);
    distance = std::fmax(std::fabs(s.x) - half, s.y - (f.hairLength + ragged));
    // Below the chin the hair parts around the neck and the chest.
    const double inner = s.a * 0.66 + std::fmax(0.0, s.y - s.b * 0.9) * 0.3;
    if (s.y > s.b * 0.4) distance = std::fmax(distance, inner - std::fabs(s.x));
  }
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  // Inside, behind the head, the hair lies in shadow.
  const double depth = Clamp01(-distance / (rx * 0.6));
  const double strands = ValueNoise(s.x * 2.2, s.y * 0.25, f.seed + 22);
  Colour colour = hair * (0.55 + 0.25 * (1 - depth) + 0.25 * strands);
  return Mix(under, colour, cover);
}

Colour ShadeNeck(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double half = s.a * 0.6 + std::fmax(0.0, s.y - s.b) * 0.15;
  const double distance = std::fmax(std::fabs(s.x) - half, std::fmax(0.3 * s.b - s.y, s.y - (ShoulderTop(s) + 4)));
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  const double t = std::clamp(s.x / (half * 1.2), -0.95, 0.95);
  double light = 0.25 + 0.65 * Lambert(f, t, 0, std::sqrt(1 - t * t));
  light *= 0.45 + 0.55 * Smoothstep(s.b * 0.9, s.b * 1.4, s.y);  // the chin's shadow
  return Mix(under, LitSkin(f.skin, light), cover);
}

Colour ShadeEars(const Sample& s, Colour under) {
  const Figure& f = s.f;
  for (double side : {-1.0, 1.0}) {
    const double cx = side * s.a * 0.97 + f.turn * 0.6;
    const double d = EllipseDistance(s.x, s.y, cx, 0.08 * s.b, 1.15, 2.1);
    const double cover = s.Cover(d);
    if (cover <= 0) continue;
    const double lit = side * f.lightX > 0 ? 0.75 : 0.45;
    Colour colour = LitSkin(f.skin, lit);
    colour = colour * (1 - 0.25 * Gauss(s.x, s.y, cx - side * 0.1, 0.08 * s.b, 0.45, 1.0));
    under = Mix(under, colour, cover);
  }
  return under;
}

double HairDistance(const Sample& s);

struct FaceFrame {
  double u;
  double v;
  double distance;
};

FaceFrame FaceAt(const Sample& s) {
  const double v = s.y / s.b;
  if (std::fabs(v) > 1.1) return {0, v, 1.0};
  const double narrow = s.y > 0 ? 1 - s.f.jaw * 0.42 * v * v : 1 - 0.08 * v * v;
  const double half = s.a * narrow;
  const double u = s.x / half;
  const double r = std::sqrt(u * u + v * v);
  return {u, v, (r - 1) * std::fmin(half, s.b)};
}

Colour ShadeFace(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const FaceFrame face = FaceAt(s);
  const double cover = s.Cover(face.distance);
  if (cover <= 0) return under;
  const double r2 = std::fmin(face.u * face.u + face.v * face.v, 0.999);
  // A face is flatter than a ball: the normal leans less towards the sides than the outline says.
  double light = 0.15 + 0.95 * Lambert(f, face.u, face.v * 0.8, std::sqrt(1 - r2) + 0.1);
  light *= 1 - 0.3 * Smoothstep(0.55, 1.0, r2);  // the rim turns away from the light
  Colour colour = LitSkin(f.skin, light);
  const double sheen = Gauss(face.u, face.v, f.lightX * 0.35, -0.45, 0.35, 0.25);
  colour = colour + Colour{1, 0.95, 0.9} * (0.06 * sheen);

  const double shift = f.turn * s.a * 0.22;
  const double eyeY = -0.06 * s.b;
  const double eyeX = s.a * 0.41;
  const double shadowSide = f.lightX < 0 ? 1 : -1;
  auto darken = [&colour](double amount) { colour = colour * (1 - amount); };

  // The hair throws a shadow on the forehead.
  if (f.hairStyle != HairStyle::Shaved) {
    const double hairline = HairDistance(s);
    darken(0.16 * Smoothstep(1.4, 0.0, hairline));
  }

  // Cheeks: a soft highlight over the cheekbone, a hollow below it.
  for (double side : {-1.0, 1.0}) {
    const double cx = side * s.a * 0.55 + shift;
    colour = colour * (1 + (0.05 + 0.08 * f.smile) * Gauss(s.x, s.y, cx, (0.26 - 0.06 * f.smile) * s.b, 1.6, 1.1));
    darken(0.07 * Gauss(s.x, s.y, side * s.a * 0.72 + shift, 0.5 * s.b, 1.2, 1.8));
    if (f.feminine) colour = Mix(colour, Hex(0xE07A78) * light, 0.2 * Gauss(s.x, s.y, cx, 0.3 * s.b, 1.6, 1.1));
  }

  // Eyes in their sockets, with brows above.
  for (double side : {-1.0, 1.0}) {
    const double cx = side * eyeX + shift;
    darken(0.2 * Gauss(s.x, s.y, cx, eyeY - 0.2, 1.9, 1.3));
    const double rx = f.feminine ? 1.15 : 1.0;
    const double ry = f.feminine ? 0.55 : 0.48;
    const double d = EllipseDistance(s.x, s.y, cx, eyeY, rx, ry);
    const Colour white = Hex(0xE0D8D0) * (0.45 + 0.35 * light);
    colour = Mix(colour, white, s.Cover(d) * 0.9);
    const double iris = EllipseDistance(s.x, s.y, cx + f.turn * 0.35, eyeY + 0.05, 0.55, 0.55);
    colour = Mix(colour, f.iris, s.Cover(std::fmax(iris, d)));
    // The upper lid and its lashes.
    const double lid = Gauss(s.x, s.y, cx, eyeY - ry * 0.85, rx * 1.05, f.feminine ? 0.32 : 0.24);
    colour = Mix(colour, f.hair * 0.45, (f.feminine ? 0.8 : 0.5) * lid);

    const double bx = (s.x - cx) / 1.75;
    if (std::fabs(bx) < 1.25) {
      const double arch = eyeY - 1.55 - 0.45 * (1 - bx * bx) + side * bx * 0.15;
      const double thick = (f.feminine ? 0.32 : 0.45) * (1 - 0.35 * std::fabs(bx) * (side * bx > 0 ? 1 : 0));
      const double brow = Gauss(0, s.y, 0, arch, 1, thick) * Smoothstep(1.25, 0.8, std::fabs(bx));
      const Colour browColour = f.greying ? Mix(f.hair, Hex(0x9A9088), 0.5) : f.hair;
      colour = Mix(colour, browColour * 0.85, 0.85 * brow);
    }
  }

  // The nose: a shadow down the far side of the bridge, a darker patch under the tip.
  const double noseY = 0.36 * s.b;
  const double noseX = shift * 1.3;
  darken(0.2 * Gauss(s.x, s.y, noseX + shadowSide * 0.85, (eyeY + noseY) / 2 + 0.6, 0.55, 2.4));
  colour = colour * (1 + 0.07 * Gauss(s.x, s.y, noseX - shadowSide * 0.3, noseY - 1.2, 0.4, 1.8));
  darken(0.3 * Gauss(s.x, s.y, noseX, noseY + 0.75, 1.35, 0.45));
  for (double side : {-1.0, 1.0}) {
    darken(0.3 * Gauss(s.x, s.y, noseX + side * 0.6, noseY + 0.3, 0.3, 0.25));
  }

  // The mouth: a curved parting line, lips, and teeth in a broad smile.
  const double mouthY = 0.6 * s.b;
  const double mouthHalf = s.a * (0.3 + 0.2 * f.smile);
  const double mouthX = shift;
  const double mx = (s.x - mouthX) / mouthHalf;
  if (std::fabs(mx) < 1.3) {
    const double taper = Smoothstep(1.15, 0.75, std::fabs(mx));
    const double lift = f.smile * 1.7;
    const double line = mouthY + lift * 0.3 - lift * mx * mx;
    const double open = f.teeth ? f.smile * 0.5 * (1 - mx * mx) : 0;
    const double upperLip = Gauss(0, s.y, 0, line - 0.45, 1, 0.4) * taper;
    const double lowerLip = Gauss(0, s.y, 0, line + open + 0.55, 1, 0.45) * taper;
    const Colour lip = Mix(colour, f.lips * (0.55 + 0.5 * light), f.feminine ? 0.6 : 0.35);
    colour = Mix(colour, lip, 0.35 * upperLip);
    colour = Mix(colour, lip * 1.08, 0.45 * lowerLip);
    if (open > 0.05 && s.y > line && s.y < line + open) {
      const double inTeeth = Smoothstep(0, 0.15, s.y - line) * Smoothstep(0, 0.15, line + open - s.y) * taper;
      colour = Mix(colour, Hex(0xE8DED0) * (0.5 + 0.3 * light), 0.85 * inTeeth);
    }
    const double parting = Gauss(0, s.y, 0, line, 1, 0.25);
    colour = Mix(colour, f.lips * 0.22, std::fmin(1.0, parting) * 0.92 * taper);
    // Smile creases at the corners.
    for (double side : {-1.0, 1.0}) {
      darken(f.smile * 0.14 * Gauss(s.x, s.y, mouthX + side * mouthHalf * 1.12, line - lift * 0.8, 0.35, 0.6));
    }
  }
  darken(0.06 * Gauss(s.x, s.y, mouthX, mouthY + 2.0, 1.3, 0.4));  // under the lower lip

  if (f.age > 0) {
    for (double side : {-1.0, 1.0}) {
      const double t = Clamp01((s.y - noseY) / (mouthY - noseY + 0.6));
      const double foldX = noseX + side * (1.5 + 0.6 * t);
      darken(f.age * 0.16 * Gauss(s.x, 0, foldX, 0, 0.3, 1) * Smoothstep(-0.1, 0.1, t) * Smoothstep(1.1, 0.9, t));
    }
    for (double row : {-0.55, -0.68}) {
      darken(f.age * 0.08 * Gauss(0, s.y, 0, row * s.b, 1, 0.18) * Smoothstep(0.75, 0.3, std::fabs(face.u)));
    }
  }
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
  if (f.fringe == Fringe::Straight) hairline = std::fmax(hairline, -0.27 * s.b + 0.05 * s.b * u * u);
  if (f.fringe == Fringe::Swept) {
    const double t = Clamp01(0.5 + 0.5 * u * f.fringeSide);
    hairline = -0.85 * s.b + 0.7 * s.b * std::pow(t, 1.3);
  }
  if (f.fringe == Fringe::None && f.feminine && f.hairStyle != HairStyle::TiedBack) {
    // A middle parting: the hair sweeps down from it to cover the temples.
    hairline = -0.85 * s.b + 0.62 * s.b * std::fabs(u);
  }
  double distance = std::fmax(cap, s.y - hairline);
  // Hair framing the face down the sides.
  double sideLength = -0.02 * s.b;
  double sideInner = 0.92 * s.a;
  if (f.hairStyle == HairStyle::Long || f.hairStyle == HairStyle::Bob) {
    sideLength = f.hairStyle == HairStyle::Long ? 0.75 * s.b : 0.55 * s.b;
    sideInner = 0.84 * s.a;
  }
  if (f.hairStyle == HairStyle::TiedBack || f.hairStyle == HairStyle::Receding) sideLength = -0.25 * s.b;
  // Down the sides the hair hugs the head, narrowing towards the ears.
  const double hug = EllipseDistance(s.x, s.y, 0, -0.3 * s.b, s.a * (1.03 + 0.12 * f.hairVolume), s.b * 1.12);
  const double side = std::fmax(std::fmax(sideInner - std::fabs(s.x), hug),
                                std::fmax(s.y - sideLength, -0.6 * s.b - s.y));
  distance = std::fmin(distance, side);
  return distance + 0.35 * (ValueNoise(s.x * 1.3, s.y * 1.3, f.seed + 31) - 0.5);
}

Colour ShadeHair(const Sample& s, Colour under) {
  const Figure& f = s.f;
  Colour hair = f.greying ? Mix(f.hair, Hex(0xB8B2AA), 0.55) : f.hair;
  const double distance = HairDistance(s);
  const double u = s.x / (s.a * 1.1);
  const double v = (s.y + 0.16 * s.b) / (s.b * 1.05);
  const double r2 = std::fmin(u * u + v * v, 0.99);
  const double light = Lambert(f, u, v, std::sqrt(1 - r2));
  // Strands run from the crown outwards.
  const double angle = std::atan2(s.y + 0.9 * s.b, s.x);
  const double strands = ValueNoise(angle * 18, std::hypot(s.x, s.y + 0.9 * s.b) * 0.3, f.seed + 32);
  const double sheen = Gauss(s.x, s.y, f.lightX * s.a * 0.5, -0.75 * s.b, s.a * 0.45, s.b * 0.18);

  if (f.hairStyle == HairStyle::Shaved) {
    // Stubble: skin darkened by the hair beneath it, fading out at the hairline.
    const double cover = Smoothstep(0.9, -0.9, distance) * s.Cover(FaceAt(s).distance - 0.6);
    Colour colour = Mix(LitSkin(f.skin, 0.25 + 0.85 * light), hair, 0.5 + 0.15 * strands);
    under = Mix(under, colour, cover);
    if (f.tuft) {
      const std::array<Point, 6> lock{{{-1.6, -0.72 * s.b}, {-1.4, -1.08 * s.b}, {-0.4, -1.36 * s.b},
                                       {1.0, -1.3 * s.b}, {1.8, -1.02 * s.b}, {0.9, -0.7 * s.b}}};
      const double d = PolygonDistance({s.x, s.y}, lock) - 0.2 + 0.8 * (strands - 0.5);
      under = Mix(under, hair * (0.6 + 0.5 * light + 0.3 * strands), s.Cover(d));
    }
    return under;
  }
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  Colour colour = hair * (0.45 + 0.55 * light + 0.28 * (strands - 0.5));
  colour = colour + (hair * 0.6 + Colour{0.16, 0.16, 0.19}) * (0.55 * sheen);
  if (f.hairStyle == HairStyle::Slick) {
    // A side parting, combed flat: a dark line with a glint beside it.
    const double part = -0.38 * s.a;
    colour = colour * (1 - 0.45 * Gauss(s.x, 0, part, 0, 0.3, 1) * Smoothstep(-0.45 * s.b, -0.7 * s.b, s.y));
    colour = colour + Colour{0.2, 0.2, 0.22} * (0.4 * Gauss(s.x, s.y, part + 1.0, -0.85 * s.b, 0.6, 0.9));
  }
  // Hair thins to the skin along the hairline.
  const double soft = Smoothstep(-0.9, 0.2, distance) * 0.35;
  return Mix(under, colour, cover * (1 - soft));
}

Colour ShadeEyewear(const Sample& s, Colour under) {
  const Figure& f = s.f;
  if (f.eyewear == Eyewear::None) return under;
  const double shift = f.turn * s.a * 0.22;
  const double eyeY = -0.06 * s.b + 0.1;
  const double eyeX = s.a * 0.41;
  const Colour frame = Hex(0x1E1A18);
  const bool dark = f.eyewear == Eyewear::Sunglasses;
  const double rx = dark ? 2.15 : 1.95;
  const double ry = dark ? 1.45 : 1.35;
  for (double side : {-1.0, 1.0}) {
    const double cx = side * eyeX + shift;
    // A rounded rectangle: a superellipse is close enough at this size.
    const double u = std::fabs(s.x - cx) / rx;
    const double v = std::fabs(s.y - eyeY) / ry;
    const double r = std::pow(std::pow(u, 3) + std::pow(v, 3), 1.0 / 3);
    const double d = (r - 1) * ry;
    if (dark) {
      const double gloss = Gauss(s.x, s.y, cx - 0.7, eyeY - 0.6, 0.9, 0.5);
      under = Mix(under, Hex(0x0C0C12) + Colour{0.35, 0.38, 0.45} * gloss, s.Cover(d));
    } else {
      under = under * (1 + 0.04 * s.Cover(d));
      under = Mix(under, frame, s.Cover(std::fabs(d) - 0.2));
    }
    // The arm towards the ear.
    const double arm = SegmentDistance({s.x, s.y}, {cx + side * rx * 0.95, eyeY - 0.4}, {side * s.a * 0.98, eyeY - 0.2});
    under = Mix(under, frame, s.Cover(arm - 0.22));
  }
  const double bridge = SegmentDistance({s.x, s.y}, {shift - eyeX + rx * 0.9, eyeY - 0.3}, {shift + eyeX - rx * 0.9, eyeY - 0.3});
  return Mix(under, frame, s.Cover(bridge - 0.2));
}

Colour ShadeEarrings(const Sample& s, Colour under) {
  const Figure& f = s.f;
  if (!f.earrings) return under;
  for (double side : {-1.0, 1.0}) {
    const double cx = side * s.a * 0.98 + f.turn * 0.6;
    const double cy = 0.34 * s.b;
    const double d = EllipseDistance(s.x, s.y, cx, cy, 0.55, 0.55);
    const double glint = Gauss(s.x, s.y, cx - 0.2, cy - 0.2, 0.3, 0.3);
    under = Mix(under, f.earring * (0.75 + 0.5 * glint), s.Cover(d));
  }
  return under;
}

}  // namespace

Colour ShadeFigure(const Figure& figure, double x, double y, double fw, Colour under) {
  const Sample s{figure, (x - figure.x) / figure.scale, (y - figure.y) / figure.scale,
                 fw / figure.scale, figure.faceWidth, figure.faceHeight};
  // Nothing of the figure lies above its hair.
  if (s.y < -s.b * 1.5) return under;
  const Colour hair = figure.greying ? Mix(figure.hair, Hex(0xB8B2AA), 0.55) : figure.hair;
  Colour c = ShadeLongHair(s, under, hair, false);
  c = ShadeNeck(s, c);
  c = ShadeBody(s, c);
  c = ShadeLongHair(s, c, hair, true);
  c = ShadeEars(s, c);
  c = ShadeFace(s, c);
  c = ShadeHair(s, c);
  c = ShadeEarrings(s, c);
  return ShadeEyewear(s, c);
}

}  // namespace tarvine::artgen::photo
