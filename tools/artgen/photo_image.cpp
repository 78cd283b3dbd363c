// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_image.h"

#include <cmath>

namespace tarvine::artgen::photo {

// Fills blocks of a picture with averaged scene colours and supplies the repeatable randomness
// that textures and roughens them. Supersample overwrites its pixels, while AddGrain reads back
// what is there and jitters it, so grain has to come after the fill. Hash01 keeps no state and
// underlies both ValueNoise and the grain, so equal coordinates and seeds give equal results.
double Luminance(Colour c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

PhotoImage::PhotoImage(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Supersample(PhotoImage& image, const Rect& block, int n,
                 const std::function<Colour(double x, double y)>& scene) {
  const double step = 1.0 / n;
  for (int py = block.top; py < block.bottom; ++py) {
    for (int px = block.left; px < block.right; ++px) {
      Colour sum;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          // Samples sit at sub-cell centres: with n = 2 the offsets are 0.25 and 0.75.
          sum =
              sum + scene(px - block.left + (sx + 0.5) * step, py - block.top + (sy + 0.5) * step);
        }
      }
      image.Set(px, py, sum * (step * step));
    }
  }
}

double Hash01(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
  h ^= static_cast<std::uint64_t>(seed) * 0x165667B19E3779F9ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 32;
  // The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
  return static_cast<double>(h >> 11) / 9007199254740992.0;
}

double ValueNoise(double x, double y, std::uint32_t seed) {
  // Floor, not a bare cast, keeps cells even below zero: -0.3 lies in cell -1 at fraction 0.7.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  // The eased weight is flat at both ends, so neighbouring cells join without a crease.
  const double tx = (x - fx) * (x - fx) * (3 - 2 * (x - fx));
  const double ty = (y - fy) * (y - fy) * (3 - 2 * (y - fy));
  const double top = Hash01(ix, iy, seed) + (Hash01(ix + 1, iy, seed) - Hash01(ix, iy, seed)) * tx;
  const double bottom =
      Hash01(ix, iy + 1, seed) + (Hash01(ix + 1, iy + 1, seed) - Hash01(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

void AddGrain(PhotoImage& image, int left, int top, int right, int bottom, double strength,
              std::uint32_t seed) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Two uniforms summed: a softer, roughly bell-shaped grain than a single one.
      const double n = Hash01(x, y, seed) + Hash01(x, y, seed + 1) - 1.0;
      const Colour c = image.At(x, y);
      // Black gets 0.4 of the strength and white all of it; the clamp keeps a negative luminance
      // out of the root.
      const double k = strength * (0.4 + 0.6 * std::sqrt(std::fmax(Luminance(c), 0.0)));
      const double tint = (Hash01(x, y, seed + 2) - 0.5) * 0.3;
      image.Set(x, y, {c.r + n * k * (1 + tint), c.g + n * k, c.b + n * k * (1 - tint)});
    }
  }
}

}  // namespace tarvine::artgen::photo
