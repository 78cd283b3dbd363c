// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Points, signed distances and soft masks from which every smooth-edged picture is drawn.
// Distances are negative inside a shape; fw is the width of one sample, so an edge blends over
// one sample.

#include <algorithm>
#include <cmath>
#include <span>

namespace tarvine::artgen {

struct Point {
  double x = 0;
  double y = 0;
};

// A direction in space, for shading: x to the right, y down, z towards the viewer.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 Unit(Vec3 v) {
  const double n = std::sqrt(Dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

inline double Smoothstep(double edge0, double edge1, double v) {
  const double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

inline double Coverage(double distance, double fw) { return Clamp01(0.5 - distance / fw); }

// Close to the true distance near the outline, which is all an edge needs.
inline double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  const double u = (x - cx) / rx;
  const double v = (y - cy) / ry;
  return (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
}

// A soft spot: 1 at the centre, falling off like a bell.
inline double Gauss(double x, double y, double cx, double cy, double sx, double sy) {
  const double u = (x - cx) / sx;
  const double v = (y - cy) / sy;
  return std::exp(-(u * u + v * v));
}

inline double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy));
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Even-odd rule.
bool InsidePolygon(Point p, std::span<const Point> vertices);

double PolygonDistance(Point p, std::span<const Point> vertices);

}  // namespace tarvine::artgen
