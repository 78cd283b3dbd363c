// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the files that shade a sitter's body, hair and face share: the sample, the lights, and
// the outlines that one part needs of another.

#include <cstdint>

#include "artgen/geometry.h"
#include "artgen/photo_figure.h"

namespace tarvine::artgen::photo::parts {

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

double Illumination(const Figure& f, double nx, double ny, double nz);
double Rim(const Figure& f, double nx, double ny, double nz);
inline constexpr Colour kRimColour = Hex(0xFFF2E0);
Colour LitSkin(Colour skin, double light);

double ShoulderTop(const Sample& s);
double ShoulderLine(const Sample& s, double x);

struct FaceFrame {
  double u;
  double v;
  double distance;
};

FaceFrame FaceAt(const Sample& s);
double HairDistance(const Sample& s);

Colour ShadeNeck(const Sample& s, Colour under);
Colour ShadeBody(const Sample& s, Colour under);
Colour ShadeLongHair(const Sample& s, Colour under, Colour hair, bool front);
Colour ShadeHair(const Sample& s, Colour under);
Colour ShadeEars(const Sample& s, Colour under);
Colour ShadeFace(const Sample& s, Colour under);
Colour ShadeEarrings(const Sample& s, Colour under);
Colour ShadeEyewear(const Sample& s, Colour under);

}  // namespace tarvine::artgen::photo::parts
