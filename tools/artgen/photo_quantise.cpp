// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/photo_quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tarvine::artgen::photo {
namespace {

// Turns a floating-point picture into palette indices in two passes over its pixels. The first
// rounds each pixel and collects those that match no exact colour; a median cut of that list fills
// the palette after the exact colours. The second gives exact pixels their own entry and dithers
// the rest to the nearest entry of the cut. Both passes must round and test alike, or a pixel
// could be indexed against colours it did not help to choose.
constexpr std::size_t kPaletteSize = 256;

std::uint8_t Channel(double v) {
  // Clamping comes first so that values outside 0 to 1 cannot wrap in the cast; 0.5 becomes 127.5
  // and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

int Component(Rgb c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

bool RgbLess(Rgb a, Rgb b) { return std::array{a.r, a.g, a.b} < std::array{b.r, b.g, b.b}; }

// A run of the sorted colour list that becomes one palette entry.
struct Box {
  // Half-open: begin is included, end is not. The boxes cover the whole list without overlap, so
  // sorting one run leaves the others alone.
  std::size_t begin;
  std::size_t end;
  int Range(const std::vector<Rgb>& colours, int axis) const {
    int lo = 255;
    int hi = 0;
    for (std::size_t i = begin; i < end; ++i) {
      lo = std::min(lo, Component(colours[i], axis));
      hi = std::max(hi, Component(colours[i], axis));
    }
    return hi - lo;
  }
  int WidestAxis(const std::vector<Rgb>& colours) const {
    int best = 0;
    for (int axis = 1; axis < 3; ++axis) {
      if (Range(colours, axis) > Range(colours, best)) best = axis;
    }
    return best;
  }
};

// Splits the box with the widest spread (weighted by its share of pixels) at its median pixel
// until the palette is full or no box holds two distinct colours.
std::vector<Rgb> MedianCut(std::vector<Rgb> pixels, std::size_t entries) {
  std::vector<Rgb> palette;
  if (pixels.empty() || entries == 0) return palette;
  std::vector<Box> boxes{{0, pixels.size()}};
  while (boxes.size() < entries) {
    std::size_t chosen = boxes.size();
    double bestScore = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& box = boxes[i];
      const int range = box.Range(pixels, box.WidestAxis(pixels));
      // The square root tempers the pixel count: 100 pixels with a range of 40 score 400, 9 pixels
      // with a range of 100 only 300.
      const double score = range * std::sqrt(static_cast<double>(box.end - box.begin));
      if (range > 0 && score > bestScore) {
        bestScore = score;
        chosen = i;
      }
    }
    if (chosen == boxes.size()) break;
    // A copy, because the entry is overwritten below and push_back may move the vector's storage.
    const Box box = boxes[chosen];
    const int axis = box.WidestAxis(pixels);
    const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = pixels.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis](Rgb a, Rgb b) {
      const int ca = Component(a, axis);
      const int cb = Component(b, axis);
      // Ties fall back to the full colour, so only identical colours compare equal and the order
      // does not depend on how the sort treats ties.
      return ca != cb ? ca < cb : RgbLess(a, b);
    });
    // The cut falls between two different values so that neither half is empty.
    std::size_t middle = box.begin + (box.end - box.begin) / 2;
    const int value = Component(pixels[middle], axis);
    while (middle > box.begin && Component(pixels[middle - 1], axis) == value) --middle;
    // The median value starts the box, so the cut moves up past its run instead: 5 5 5 9 splits
    // into 5 5 5 and 9.
    if (middle == box.begin) {
      while (middle < box.end && Component(pixels[middle], axis) == value) ++middle;
    }
    boxes[chosen] = {box.begin, middle};
    boxes.push_back({middle, box.end});
  }
  // Repeated pixels are still in the list, so each mean leans towards the commoner colours of its
  // box.
  for (const Box& box : boxes) {
    std::array<double, 3> sum{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
      for (int axis = 0; axis < 3; ++axis)
        sum[static_cast<std::size_t>(axis)] += Component(pixels[i], axis);
    }
    const double n = static_cast<double>(box.end - box.begin);
    palette.push_back(
        {Channel(sum[0] / n / 255.0), Channel(sum[1] / n / 255.0), Channel(sum[2] / n / 255.0)});
  }
  return palette;
}

bool IsExact(Rgb c, const std::vector<Rgb>& exact) {
  return std::find(exact.begin(), exact.end(), c) != exact.end();
}

std::size_t Nearest(double r, double g, double b, const std::vector<Rgb>& palette,
                    std::size_t from) {
  // On equal distances the lower index wins; with no entries to search, the result is from itself.
  std::size_t best = from;
  double bestDistance = 1e300;
  for (std::size_t i = from; i < palette.size(); ++i) {
    const double dr = r - palette[i].r;
    const double dg = g - palette[i].g;
    const double db = b - palette[i].b;
    // Green weighs most and blue least, as the eye does.
    const double distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

constexpr std::array<std::array<int, 4>, 4> kBayer{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

}  // namespace

Rgb ToRgb(Colour c) { return {Channel(c.r), Channel(c.g), Channel(c.b)}; }

PaletteImage Quantise(const PhotoImage& image, const QuantiseOptions& options) {
  PaletteImage out;
  out.Width = image.Width();
  out.Height = image.Height();
  out.BitsPerPixel = 8;
  out.Palette = options.exact;
  std::vector<Rgb> photographic;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = ToRgb(image.At(x, y));
      if (!IsExact(c, options.exact)) photographic.push_back(c);
    }
  }
  const std::size_t fixed = out.Palette.size();
  const std::vector<Rgb> cut = MedianCut(std::move(photographic), kPaletteSize - fixed);
  out.Palette.insert(out.Palette.end(), cut.begin(), cut.end());

  out.Indices.reserve(static_cast<std::size_t>(out.Width) * out.Height);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = ToRgb(image.At(x, y));
      if (IsExact(c, options.exact)) {
        out.Indices.push_back(static_cast<std::uint8_t>(
            std::find(options.exact.begin(), options.exact.end(), c) - options.exact.begin()));
        continue;
      }
      const double offset =
          options.dither *
          ((kBayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] + 0.5) / 16.0 -
           0.5);
      out.Indices.push_back(static_cast<std::uint8_t>(
          Nearest(c.r + offset, c.g + offset, c.b + offset, out.Palette, fixed)));
    }
  }
  return out;
}

}  // namespace tarvine::artgen::photo
