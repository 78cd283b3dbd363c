// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_figure.h"

#include <cmath>

#include "artgen/photo_figure_parts.h"

namespace tarvine::artgen::photo {
namespace {

using namespace parts;

// The same sample in the frame of the head, which leans about the top of the neck.
Sample InHead(const Sample& s) {
  const double pivot = s.b * 1.0;
  const double c = std::cos(s.f.tilt);
  const double n = std::sin(s.f.tilt);
  const double dy = s.y - pivot;
  return {s.f, c * s.x - n * dy, n * s.x + c * dy + pivot, s.fw, s.a, s.b};
}

}  // namespace

Colour ShadeFigure(const Figure& figure, double x, double y, double fw, Colour under) {
  const Sample body{figure,
                    (x - figure.x) / figure.scale,
                    (y - figure.y) / figure.scale,
                    fw / figure.scale,
                    figure.faceWidth,
                    figure.faceHeight};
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
