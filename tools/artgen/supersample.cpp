/*
 * Renders a scene given as a colour function, smoothing edges by averaging n by n samples in each
 * pixel.
 */
#include "artgen/supersample.h"

#include <array>
#include <cmath>

namespace tarvine::artgen {

Bitmap RenderSupersampled(int width, int height, int n,
                          const std::function<Rgb(double x, double y)>& scene) {
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<double, 3> sum{};
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          // Samples sit at the centres of the sub-cells: n = 2 gives offsets 0.25 and 0.75. n must
          // be at least 1, or the average divides by zero.
          const Rgb c = scene(x + (i + 0.5) / n, y + (j + 0.5) / n);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      const double samples = n * n;
      out.SetPixel(x, y,
                   {static_cast<std::uint8_t>(std::lround(sum[0] / samples)),
                    static_cast<std::uint8_t>(std::lround(sum[1] / samples)),
                    static_cast<std::uint8_t>(std::lround(sum[2] / samples))});
    }
  }
  return out;
}

}  // namespace tarvine::artgen
