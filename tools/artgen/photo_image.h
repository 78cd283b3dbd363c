// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Floating-point RGB pictures: the working form of every photograph before it is quantised.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine::artgen::photo {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// From 0-255 components.
constexpr Colour Hex(int rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

inline Colour ToColour(Rgb c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0}; }

// a where t is 0, b where t is 1.
inline Colour Mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

double Luminance(Colour c);

class PhotoImage {
 public:
  PhotoImage(int width, int height, Colour fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[Offset(x, y)]; }
  void Set(int x, int y, Colour c) { pixels_[Offset(x, y)] = c; }

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// Fills the block, each pixel the average of n x n samples of the scene; the scene is asked for
// the colour at a point of the block's own plane, its pixel (x, y) covering x..x+1, y..y+1.
void Supersample(PhotoImage& image, const Rect& block, int n,
                 const std::function<Colour(double x, double y)>& scene);

// A value in [0, 1) that depends only on its arguments: the source of all grain and texture.
double Hash01(std::int64_t x, std::int64_t y, std::uint32_t seed);

// Smooth value noise in [0, 1) with features about one unit apart.
double ValueNoise(double x, double y, std::uint32_t seed);

// Film grain: a small luminance-weighted jitter on every pixel of the block.
void AddGrain(PhotoImage& image, int left, int top, int right, int bottom, double strength,
              std::uint32_t seed);

}  // namespace tarvine::artgen::photo
