#include "artgen/photo_figure.h"

#include <array>
#include <cmath>

#include "artgen/geometry.h"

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

// The same sample in the frame of the head, which leans about the top of the neck.
Sample InHead(const Sample& s) {
  const double pivot = s.b * 1.0;
  const double c = std::cos(s.f.tilt);
  const double n = std::sin(s.f.tilt);
  const double dy = s.y - pivot;
  return {s.f, c * s.x - n * dy, n * s.x + c * dy + pivot, s.fw, s.a, s.b};
}

struct Vec3 {
  double x;
  double y;
  double z;
};

Vec3 Unit(Vec3 v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

// A large, soft source: its light wraps a little past the line where a point source would end.
double Diffuse(Vec3 n, Vec3 light) {
  constexpr double kWrap = 0.3;
  return std::fmax(0.0, (n.x * light.x + n.y * light.y + n.z * light.z + kWrap) / (1 + kWrap));
}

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

const Colour kRimColour = Hex(0xFFF2E0);

// Skin under a light of the given strength: shadows turn warmer and redder, not grey.
Colour LitSkin(Colour skin, double light) {
  const Colour shadow = skin * Colour{0.5, 0.35, 0.33};
  return Mix(shadow, skin * 1.08, Clamp01(light)) + skin * (0.12 * std::fmax(0.0, light - 1));
}

double ShoulderTop(const Sample& s) { return s.b * 1.1; }
double ShoulderHalf(const Sample& s) { return s.a * 2.3 * s.f.shoulderWidth; }
double NeckHalf(const Sample& s) { return s.a * 0.58 * s.f.neckWidth; }

// The outline of neck and shoulders: below this line lies the body. The trapezius slopes off
// the neck, then the shoulder rounds over into the arm.
double ShoulderLine(const Sample& s, double x) {
  const double half = ShoulderHalf(s);
  const double t = std::fabs(x) / half;
  const double top = ShoulderTop(s);
  if (t <= 1) return top + 4.2 * std::sqrt(t) + 6.8 * std::pow(std::fmax(0.0, t - 0.62) / 0.38, 2.0);
  return top + 11.0 + (std::fabs(x) - half) * 9.0;  // the arms hang almost straight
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
  const double chest = 0.4 + 0.65 * Illumination(f, s.x / (rx * 2.5), -0.2, 1);
  // The collarbones: a soft ridge with a hollow above it.
  const double bones = Gauss(0, s.y - t.top - 1.6 - 0.1 * std::fabs(s.x), 0, 0, 1, 0.45);
  Colour skin = LitSkin(f.skin, chest) * (0.92 + 0.06 * bones);
  colour = Mix(colour, skin, s.Cover(neckline));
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

Colour ShadeBody(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double cover = s.Cover(ShoulderLine(s, s.x) - s.y);
  if (cover <= 0) return under;
  // The chest is a wide cylinder, the shoulders round over at its sides.
  const double across = std::clamp(s.x / (ShoulderHalf(s) * 1.1), -0.98, 0.98);
  const double nz = std::sqrt(1 - across * across);
  const double overShoulder = -0.9 * Smoothstep(ShoulderTop(s) + 6, ShoulderTop(s), s.y) * std::fabs(across);
  const Torso t{ShoulderTop(s), 0.4 + 0.7 * Illumination(f, across, overShoulder - 0.2, nz), NeckHalf(s),
                s.y - ShoulderTop(s)};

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
    colour = colour * (1 - 0.22 * Gauss(s.x, 0, side * ShoulderHalf(s) * 0.78, 0, 1.1, 1) * Smoothstep(t.top + 7, t.top + 13, s.y));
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

// Fine strands along a direction given by (along, across): two octaves of stretched noise.
double Strands(double along, double across, std::uint32_t seed) {
  return 0.6 * ValueNoise(across * 3.2, along * 0.22, seed) + 0.4 * ValueNoise(across * 7.0, along * 0.4, seed + 1);
}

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
    const double lit = std::fmin(1.2, Illumination(f, u, v, std::sqrt(std::fmax(0.05, 1 - u * u - v * v))));
    const double wound = Strands(std::atan2(s.y - cy, s.x - cx) * 3, std::hypot(s.x - cx, s.y - cy) * 2.5, f.seed + 23);
    const Colour colour = hair * (0.35 + 0.5 * lit + 0.35 * (wound - 0.5)) + Colour{0.12, 0.12, 0.14} * (0.5 * lit * wound);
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

Colour ShadeNeck(const Sample& s, Colour under) {
  const Figure& f = s.f;
  const double half = NeckHalf(s) + std::fmax(0.0, s.y - s.b) * 0.15;
  const double distance = std::fmax(std::fabs(s.x) - half, std::fmax(0.3 * s.b - s.y, s.y - (ShoulderTop(s) + 4)));
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  const double t = std::clamp(s.x / (half * 1.2), -0.95, 0.95);
  double light = 0.2 + 0.7 * Illumination(f, t, 0, std::sqrt(1 - t * t));
  // The chin throws its shadow down the neck, longer on the side away from the key.
  const double edge = s.b * 1.15 + s.b * 0.25 * Clamp01(-s.x * f.lightX * 0.4) + s.b * 0.2 * std::fabs(f.tilt) * 3;
  light *= 0.4 + 0.6 * Smoothstep(edge - s.b * 0.2, edge + s.b * 0.25, s.y);
  return Mix(under, LitSkin(f.skin * Colour{1.0, 0.97, 0.96}, light), cover);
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

double HairDistance(const Sample& s);

struct FaceFrame {
  double u;
  double v;
  double distance;
};

FaceFrame FaceAt(const Sample& s) {
  const Figure& f = s.f;
  const double v = s.y / s.b;
  if (std::fabs(v) > 1.1) return {0, v, 1.0};
  double narrow = s.y > 0 ? 1 - f.jaw * 0.42 * v * v : 1 - 0.08 * v * v;
  // Cheekbones widen the face below the eyes and leave it narrower under them.
  narrow *= 1 + 0.06 * f.cheekbones * Gauss(v, 0, 0.05, 0, 0.3, 1) - 0.04 * f.cheekbones * Gauss(v, 0, 0.6, 0, 0.2, 1);
  const double half = s.a * narrow;
  const double u = s.x / half;
  const double r = std::sqrt(u * u + v * v);
  return {u, v, (r - 1) * std::fmin(half, s.b)};
}

// Where the features sit, given the build of the face.
struct Features {
  double shift;     // towards the side the face is turned
  double eyeX;
  double eyeY;
  double noseX;
  double noseY;     // the tip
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
                       Gauss(std::fabs(s.x - p.shift), s.y, s.a * 0.55, 0.3 * s.b, 1.8, 1.4) * (f.feminine ? 1.0 : 0.6) +
                       0.4 * Gauss(s.x, s.y, p.shift, 0.9 * s.b, 1.8, 0.8);
  skin = Mix(skin, skin * Colour{1.04, 0.84, 0.84}, 0.45 * Clamp01(flush));
  skin = skin * Colour{1 + 0.05 * (ValueNoise(s.x * 0.9, s.y * 0.9, f.seed + 41) - 0.5),
                       1 + 0.04 * (ValueNoise(s.x * 0.9, s.y * 0.9, f.seed + 42) - 0.5),
                       1 + 0.04 * (ValueNoise(s.x * 1.3, s.y * 1.3, f.seed + 43) - 0.5)};
  if (!f.feminine) {
    const double jaw = Smoothstep(p.mouthY - 1.6, p.mouthY + 0.6, s.y) * (1 - 0.6 * Gauss(s.x, s.y, p.shift, p.mouthY, 1.2, 0.5)) +
                       0.6 * Gauss(s.x, s.y, p.shift, p.noseY + 1.3, p.mouthHalf * 1.1, 0.6);
    skin = Mix(skin, skin * Colour{0.9, 0.88, 0.92}, 0.15 * Clamp01(jaw));
  }
  return skin;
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
    darken((0.05 + 0.08 * f.cheekbones) * Gauss(s.x, s.y, side * s.a * 0.74 + p.shift, 0.5 * s.b, 1.1, 1.7));
    if (f.feminine) colour = Mix(colour, Hex(0xE07A78) * light, 0.18 * Gauss(s.x, s.y, cx, 0.3 * s.b, 1.6, 1.1));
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
      const double arch = p.eyeY - 1.55 * f.browHeight - 0.45 * f.browArch * (1 - bx * bx) + side * bx * 0.15 * f.browArch;
      const double thick = (f.feminine ? 0.3 : 0.45) * f.browWeight * (1 - 0.4 * std::fabs(bx) * (side * bx > 0 ? 1 : 0));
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
  darken(0.3 * Gauss(s.x, s.y, p.noseX + shadowSide * 0.85 * w, bridgeY + 0.5, 0.55 * w, bridgeLength));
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
    brighten(0.12 * f.lipFullness * Gauss(s.x, s.y, p.shift - shadowSide * 0.4, line + open + 0.45 * full, p.mouthHalf * 0.35, 0.18));
    if (open > 0.05 && s.y > line && s.y < line + open) {
      const double inTeeth = Smoothstep(0, 0.15, s.y - line) * Smoothstep(0, 0.15, line + open - s.y) * taper;
      colour = Mix(colour, Hex(0xFAF0E4) * (0.74 + 0.28 * light), 0.9 * inTeeth);
    }
    const double parting = Gauss(0, s.y, 0, line, 1, 0.25);
    colour = Mix(colour, f.lips * Colour{0.3, 0.16, 0.16}, std::fmin(1.0, parting) * 0.95 * taper);
    // Smile creases at the corners.
    for (double side : {-1.0, 1.0}) {
      darken(f.smile * 0.14 * Gauss(s.x, s.y, p.shift + side * p.mouthHalf * 1.12, line - lift * 0.8, 0.35, 0.6));
    }
  }
  darken(0.08 * Gauss(s.x, s.y, p.shift, p.mouthY + 2.0, 1.3, 0.4));  // under the lower lip
  brighten(0.06 * Gauss(s.x, s.y, p.shift - shadowSide * 0.4, 0.86 * s.b, 1.4, 0.6));  // the chin

  if (f.age > 0) {
    for (double side : {-1.0, 1.0}) {
      // The folds from nose to mouth, lines at the eyes' outer corners, bags beneath them.
      const double t = Clamp01((s.y - p.noseY) / (p.mouthY - p.noseY + 0.6));
      const double foldX = p.noseX + side * (1.5 * f.noseWidth + 0.6 * t + 0.3 * f.smile);
      darken(f.age * 0.18 * Gauss(s.x, 0, foldX, 0, 0.3, 1) * Smoothstep(-0.1, 0.1, t) * Smoothstep(1.1, 0.9, t));
      const double outer = side * (p.eyeX + 1.5) + p.shift;
      for (double row : {-0.35, 0.25}) {
        darken(f.age * 0.12 * Gauss(s.x, s.y, outer + side * 0.3, p.eyeY + row + row * (s.x - outer) * side, 0.45, 0.12));
      }
      darken(f.age * 0.1 * Gauss(s.x, s.y, side * p.eyeX + p.shift, p.eyeY + 1.15, 1.0, 0.25));
      // The jaw softens at the jowls.
      darken(f.age * 0.06 * Gauss(s.x, s.y, side * s.a * 0.6 + p.shift, 0.82 * s.b, 0.9, 0.5));
    }
    for (double row : {-0.55, -0.68, -0.8}) {
      darken(f.age * 0.08 * Gauss(0, s.y, 0, row * s.b, 1, 0.16) * Smoothstep(0.75, 0.3, std::fabs(face.u)));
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
  if (f.hairStyle == HairStyle::TiedBack || f.hairStyle == HairStyle::Receding) sideLength = -0.25 * s.b;
  // Down the sides the hair hugs the head, narrowing towards the ears.
  const double hug = EllipseDistance(s.x, s.y, 0, -0.3 * s.b, s.a * (1.03 + 0.12 * f.hairVolume), s.b * 1.12);
  const double side = std::fmax(std::fmax(sideInner - std::fabs(s.x), hug),
                                std::fmax(s.y - sideLength, -0.6 * s.b - s.y));
  distance = std::fmin(distance, side);
  // Loose strands break the outline, most of all round the crown.
  const double around = std::atan2(s.y + 0.18 * s.b, s.x);
  const double flyaway = Smoothstep(0.2 * s.b, -0.6 * s.b, s.y) * (ValueNoise(around * 30, 0.5, f.seed + 34) - 0.5);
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
  const double crownX = f.fringe == Fringe::None ? 0.3 * f.fringeSide * s.a : -0.3 * f.fringeSide * s.a;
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
      const std::array<Point, 6> lock{{{-1.6, -0.72 * s.b}, {-1.4, -1.08 * s.b}, {-0.4, -1.36 * s.b},
                                       {1.0, -1.3 * s.b}, {1.8, -1.02 * s.b}, {0.9, -0.7 * s.b}}};
      const double d = PolygonDistance({s.x, s.y}, lock) - 0.2 + 0.8 * (strands - 0.5);
      under = Mix(under, hair * (0.6 + 0.5 * light + 0.3 * strands), s.Cover(d));
    }
    return under;
  }
  const double cover = s.Cover(distance);
  if (cover <= 0) return under;
  Colour colour = hair * (0.4 + 0.55 * light + 0.4 * (strands - 0.5));
  const Colour gloss = hair * 0.6 + Colour{0.17, 0.17, 0.2};
  colour = colour + gloss * (1.1 * band * (0.3 + std::pow(strands, 2)) * std::fmin(1.0, light + 0.2));
  colour = colour + kRimColour * (0.35 * Rim(f, u, v, nz));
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
    const double arm = SegmentDistance({s.x, s.y}, {cx + side * rx * 0.95, eyeY - 0.4}, {side * s.a * 0.98, eyeY - 0.2});
    under = Mix(under, frame, s.Cover(arm - 0.22));
  }
  const double bridge = SegmentDistance({s.x, s.y}, {p.shift - p.eyeX + rx * 0.9, eyeY - 0.3}, {p.shift + p.eyeX - rx * 0.9, eyeY - 0.3});
  return Mix(under, frame, s.Cover(bridge - 0.2));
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

}  // namespace

Colour ShadeFigure(const Figure& figure, double x, double y, double fw, Colour under) {
  const Sample body{figure, (x - figure.x) / figure.scale, (y - figure.y) / figure.scale,
                    fw / figure.scale, figure.faceWidth, figure.faceHeight};
  // Nothing of the figure lies above its hair.
  if (body.y < -body.b * 1.6) return under;
  const Sample head = InHead(body);
  const Colour hair = figure.greying ? Mix(figure.hair, Hex(0xB8B2AA), 0.55) : figure.hair;
  Colour c = ShadeLongHair(head, under, hair, false);
  c = ShadeNeck(body, c);
  c = ShadeBody(body, c);
  c = ShadeLongHair(head, c, hair, true);
  c = ShadeEars(head, c);
  c = ShadeFace(head, c);
  c = ShadeHair(head, c);
  c = ShadeEarrings(head, c);
  return ShadeEyewear(head, c);
}

}  // namespace tarvine::artgen::photo
