/*
 * Measures the distance from a point to a polygon's nearest edge, negative when the point lies
 * inside.
 */
#include "artgen/photo_shapes.h"

namespace tarvine::artgen::photo {

double PolygonDistance(Point p, std::span<const Point> vertices) {
  double nearest = 1e300;
  bool inside = false;
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    const Point a = vertices[j];
    const Point b = vertices[i];
    nearest = std::min(nearest, SegmentDistance(p, a, b));
    // Edges that do not straddle p.y, level ones included, fail the first test, so the division
    // never sees zero.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
      inside = !inside;
    }
  }
  return inside ? -nearest : nearest;
}

}  // namespace tarvine::artgen::photo
