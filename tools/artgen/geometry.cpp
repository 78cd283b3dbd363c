// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/geometry.h"

namespace tarvine::artgen {

// The one-sided y comparison counts a vertex shared by two edges consistently and skips horizontal
// edges, so the division never meets a zero height.
bool InsidePolygon(Point p, std::span<const Point> vertices) {
  bool inside = false;
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    const Point a = vertices[j];
    const Point b = vertices[i];
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
      inside = !inside;
    }
  }
  return inside;
}

// The last vertex joins the first, so callers need not repeat it. An empty polygon yields 1e300.
double PolygonDistance(Point p, std::span<const Point> vertices) {
  double nearest = 1e300;
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    nearest = std::min(nearest, SegmentDistance(p, vertices[j], vertices[i]));
  }
  return InsidePolygon(p, vertices) ? -nearest : nearest;
}

}  // namespace tarvine::artgen
