// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/shapes.h"

#include <cmath>
#include <numbers>

namespace tarvine::artgen {

namespace {

// The outline of a heart in a unit box, x from 0 to 1 and y from 0 (top of the lobes) to 1 (tip).
std::vector<Point> UnitHeart() {
  // One point for every half degree of the curve's parameter.
  constexpr int kSteps = 720;
  std::vector<Point> pts;
  for (int i = 0; i < kSteps; ++i) {
    const double t = 2 * std::numbers::pi * i / kSteps;
    const double s = std::sin(t);
    const double x = 16 * s * s * s;
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Turns y over as well as scaling it. At t = 0 the curve is at (0, 5), which becomes (0.5,
    // 0.24), the notch between the lobes; at t = pi it is at (0, -17), which becomes (0.5, 1), the
    // tip.
    pts.push_back({(x + 16) / 32, (12 - y) / 29});  // the curve spans x -16..16, y -17..12
  }
  return pts;
}

std::vector<Point> Mapped(const std::vector<Point>& unit, double left, double top, double right,
                          double bottom, bool flip) {
  std::vector<Point> out;
  for (Point u : unit) {
    // Flipping happens in the unit box, before scaling, so a flipped shape still fills the same
    // target box.
    const double v = flip ? 1 - u.y : u.y;
    out.push_back({left + u.x * (right - left), top + v * (bottom - top)});
  }
  return out;
}

// A stem that widens towards its foot with concave sides.
std::vector<Point> Stem(double centre, double top, double bottom, double topHalf, double footHalf) {
  constexpr int kSteps = 24;
  std::vector<Point> pts;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    // The cube keeps the stem slim for most of its length: halfway down only an eighth of the
    // widening has happened. This loop runs down the left side and the next runs up the right, so
    // the points form one ring that does not cross itself.
    pts.push_back({centre - topHalf - (footHalf - topHalf) * t * t * t, top + (bottom - top) * t});
  }
  for (int i = kSteps; i >= 0; --i) {
    const double t = static_cast<double>(i) / kSteps;
    pts.push_back({centre + topHalf + (footHalf - topHalf) * t * t * t, top + (bottom - top) * t});
  }
  return pts;
}

}  // namespace

// Each part is tested by itself, so where parts overlap the shape stays filled; even-odd applies
// only within one polygon. A point exactly on a circle counts as inside.
bool Shape::Contains(Point p) const {
  for (const Circle& c : circles) {
    const double dx = p.x - c.centre.x;
    const double dy = p.y - c.centre.y;
    if (dx * dx + dy * dy <= c.radius * c.radius) return true;
  }
  for (const auto& poly : polygons) {
    if (InsidePolygon(p, poly)) return true;
  }
  return false;
}

Shape Heart(double left, double top, double right, double bottom) {
  return {{Mapped(UnitHeart(), left, top, right, bottom, false)}, {}};
}

// In a box of 100 by 100 the inverted heart covers rows 0 to 78 and the stem rows 60 to 100, so
// the two overlap and no gap can show between them. The foot is 44 wide.
Shape Spade(double left, double top, double right, double bottom) {
  const double h = bottom - top;
  const double w = right - left;
  const double cx = (left + right) / 2;
  Shape s{{Mapped(UnitHeart(), left, top, right, top + 0.78 * h, true)}, {}};
  s.polygons.push_back(Stem(cx, top + 0.6 * h, bottom, 0.04 * w, 0.22 * w));
  return s;
}

Shape Club(double left, double top, double right, double bottom) {
  const double h = bottom - top;
  const double w = right - left;
  const double cx = (left + right) / 2;
  // The radius follows the width alone while the height places the lower leaves. In a box of 100
  // by 100 the radius is 24 and the centres are (50, 24), (24, 52) and (76, 52), which leaves a
  // gap of 4 between the lower two.
  const double r = 0.24 * w;
  const double lobesY = top + 0.52 * h;
  Shape s;
  s.circles = {{{cx, top + r}, r}, {{left + r, lobesY}, r}, {{right - r, lobesY}, r}};
  // Fills the hollow where the three leaves meet.
  s.polygons.push_back(
      {{cx, top + r}, {left + r, lobesY}, {cx, lobesY + 0.4 * r}, {right - r, lobesY}});
  s.polygons.push_back(Stem(cx, lobesY - 0.1 * h, bottom, 0.04 * w, 0.2 * w));
  return s;
}

Shape Diamond(double left, double top, double right, double bottom) {
  constexpr int kSteps = 64;
  const double cx = (left + right) / 2;
  const double cy = (top + bottom) / 2;
  const double hw = (right - left) / 2;
  const double hh = (bottom - top) / 2;
  // |x|^p + |y|^p = 1 with p a little below 1: slightly hollow sides.
  constexpr double kP = 0.88;
  std::vector<Point> pts;
  for (int i = 0; i < 4 * kSteps; ++i) {
    const double t = 2 * std::numbers::pi * i / (4 * kSteps);
    const double c = std::cos(t);
    const double sn = std::sin(t);
    // Raising to 2 / p makes |x|^p equal to cos squared, so the two terms add up to 1. The power
    // is taken of the absolute value, since a negative base with a fractional exponent gives NaN,
    // and copysign puts the sign back. At 45 degrees x and y are about 0.455, where straight sides
    // would give 0.5.
    const double x = std::copysign(std::pow(std::abs(c), 2 / kP), c);
    const double y = std::copysign(std::pow(std::abs(sn), 2 / kP), sn);
    pts.push_back({cx + hw * x, cy + hh * y});
  }
  return {{pts}, {}};
}

}  // namespace tarvine::artgen
