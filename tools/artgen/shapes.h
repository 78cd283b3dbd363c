// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Suit shapes as regions of the plane, for drawing large symbols with smooth edges.

#include <vector>

#include "artgen/geometry.h"

namespace tarvine::artgen {

struct Circle {
  Point centre;
  double radius;
};

// A union of polygons (even-odd inside) and circles.
struct Shape {
  std::vector<std::vector<Point>> polygons;
  std::vector<Circle> circles;
  bool Contains(Point p) const;
};

// Each suit symbol filling the box from (left, top) to (right, bottom), upright.
Shape Heart(double left, double top, double right, double bottom);
Shape Spade(double left, double top, double right, double bottom);
Shape Club(double left, double top, double right, double bottom);
Shape Diamond(double left, double top, double right, double bottom);

}  // namespace tarvine::artgen
