// The four Ace pictures: a grey spade with a caption and a rubber duck, and three large suit symbols.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "artgen/quantize.h"
#include "artgen/registry.h"
#include "artgen/shapes.h"
#include "artgen/supersample.h"

namespace tarvine::artgen {

namespace {

constexpr int kCell = 35;
constexpr int kHeight = 60;
constexpr Rgb kSpadeGrey{138, 138, 142};

struct Vec {
  double x, y, z;
};

Vec Normalised(Vec v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Scale(Rgb c, double k) {
  auto s = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * k), 0L, 255L)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// A little fixed grain, so the duck reads as a photograph rather than a flat drawing.
double Grain(double x, double y) {
  const auto xi = static_cast<std::uint32_t>(std::floor(x * 2));
  const auto yi = static_cast<std::uint32_t>(std::floor(y * 2));
  std::uint32_t h = xi * 374761393u + yi * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFF) / 255.0 - 0.5;
}

// An ellipsoid blob: the surface normal where (x, y) lies inside the ellipse, or no normal.
bool Blob(double x, double y, double cx, double cy, double rx, double ry, Vec& normal) {
  const double u = (x - cx) / rx;
  const double v = (y - cy) / ry;
  const double d = u * u + v * v;
  if (d > 1) return false;
  normal = Normalised({u, v, std::sqrt(1 - d) + 0.05});
  return true;
}

const Vec kLight = Normalised({-0.55, -0.7, 0.6});

Rgb Shade(Rgb base, Vec n, double shininess, double x, double y) {
  const double diffuse = std::max(0.0, Dot(n, kLight));
  const Vec half = Normalised({kLight.x, kLight.y, kLight.z + 1});
  const double specular = std::pow(std::max(0.0, Dot(n, half)), shininess);
  // Light bouncing up from the white table softens the underside.
  const double bounce = std::max(0.0, n.y) * 0.18;
  Rgb lit = Scale(base, 0.42 + 0.68 * diffuse + bounce + 0.05 * Grain(x, y));
  return Mix(lit, clWhite, specular * 0.85);
}

// The duck faces left: body, a raised tail, head, beak and eye.
bool Duck(double x, double y, Rgb& out) {
  constexpr Rgb kYellow{250, 204, 20};
  constexpr Rgb kOrange{240, 110, 20};
  Vec n{};
  const double ex = x - 21.4;
  const double ey = y - 33.9;
  if (ex * ex + ey * ey < 1.1 * 1.1) {
    out = (ex + 0.35) * (ex + 0.35) + (ey + 0.35) * (ey + 0.35) < 0.16 ? clWhite : Rgb{20, 16, 10};
    return true;
  }
  if (Blob(x, y, 16.1, 36.9, 3.6, 1.7, n)) {
    const bool mouth = std::abs(y - 37.0) < 0.28 && x < 18.0;
    out = mouth ? Rgb{150, 50, 10} : Shade(kOrange, n, 30, x, y);
    return true;
  }
  if (Blob(x, y, 23.0, 35.3, 5.6, 5.4, n)) {
    out = Shade(kYellow, n, 40, x, y);
    return true;
  }
  const bool tail = Blob(x, y, 31.9, 41.6, 2.6, 4.0, n);
  Vec body{};
  if (Blob(x, y, 25.8, 46.2, 8.9, 6.6, body)) {
    // The wing: a shallow fold on the side that catches less light.
    const double wx = (x - 27.6) / 5.0;
    const double wy = (y - 45.7) / 3.0;
    const double wing = wx * wx + wy * wy;
    Rgb c = Shade(kYellow, body, 40, x, y);
    // The head shades the body just beneath it.
    const double hx = x - 23.0;
    const double hy = y - 35.3;
    const double fromHead = std::sqrt(hx * hx + hy * hy) - 5.5;
    if (hy > 0 && fromHead < 2.0) c = Scale(c, 0.78 + 0.11 * fromHead);
    if (wing < 1 && wing > 0.6) c = Scale(c, 0.86);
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

// "A duck!" in a small hand-set face, each glyph 6 rows high.
struct Glyph {
  char ch;
  std::array<std::string_view, 6> rows;
};

constexpr std::array<Glyph, 8> kCaptionFace{{
    {'"', {"#.#", "#.#", "...", "...", "...", "..."}},
    {'A', {".#.", "#.#", "#.#", "###", "#.#", "#.#"}},
    {' ', {".", ".", ".", ".", ".", "."}},
    {'d', {"..#", "..#", ".##", "#.#", "#.#", ".##"}},
    {'u', {"...", "...", "#.#", "#.#", "#.#", ".##"}},
    {'c', {"...", "...", ".##", "#..", "#..", ".##"}},
    {'k', {"#..", "#..", "#.#", "##.", "#.#", "#.#"}},
    {'!', {"#", "#", "#", "#", ".", "#"}},
}};

const Glyph& GlyphOf(char ch) {
  return *std::find_if(kCaptionFace.begin(), kCaptionFace.end(), [ch](const Glyph& g) { return g.ch == ch; });
}

constexpr std::string_view kCaption = "\"A duck!\"";

int CaptionWidth() {
  int w = -1;
  for (char ch : kCaption) w += static_cast<int>(GlyphOf(ch).rows[0].size()) + 1;
  return w;
}

bool CaptionInk(int px, int py, int left, int top) {
  int x = left;
  for (char ch : kCaption) {
    const Glyph& g = GlyphOf(ch);
    const int w = static_cast<int>(g.rows[0].size());
    if (px >= x && px < x + w && py >= top && py < top + 6) {
      return g.rows[static_cast<std::size_t>(py - top)][static_cast<std::size_t>(px - x)] == '#';
    }
    x += w + 1;
  }
  return false;
}

PaletteImage DrawAces() {
  const Shape spade = Spade(1.5, 1.5, 29.5, 38.0);
  const std::array<Shape, 3> symbols{Heart(6, 15.5, 28, 42.5), Club(6, 15, 28, 44), Diamond(6.5, 15, 27.5, 45)};
  const std::array<Rgb, 3> colours{clRed, clBlack, clRed};

  Bitmap sheet = RenderSupersampled(kCell * 4, kHeight, 4, [&](double x, double y) {
    const int cell = static_cast<int>(x) / kCell;
    const double cx = x - cell * kCell;
    if (cell == 0) {
      Rgb duck;
      if (Duck(cx, y, duck)) return duck;
      if (spade.Contains({cx, y})) return kSpadeGrey;
      return Mix(clWhite, Rgb{90, 90, 80}, Shadow(cx, y));
    }
    const std::size_t s = static_cast<std::size_t>(cell - 1);
    return symbols[s].Contains({cx, y}) ? colours[s] : clWhite;
  });

  // The caption is set pixel for pixel, over the spade and under the duck.
  const int captionLeft = (kCell - CaptionWidth()) / 2;
  constexpr int kCaptionTop = 17;
  for (int y = kCaptionTop; y < kCaptionTop + 6; ++y) {
    for (int x = 0; x < kCell; ++x) {
      Rgb ignored;
      if (CaptionInk(x, y, captionLeft, kCaptionTop) && !Duck(x + 0.5, y + 0.5, ignored)) sheet.SetPixel(x, y, clBlack);
    }
  }
  return Quantize(sheet, {clWhite, clBlack, clRed, kSpadeGrey});
}

const Register kAces("Aces", DrawAces);

}  // namespace

}  // namespace tarvine::artgen
