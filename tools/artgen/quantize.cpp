/*
 * Reduces a picture to at most 256 colours by median cut. It counts the colours that are not
 * pinned, splits them into boxes until the palette is full or no box can be split, and averages
 * each box into one entry. A second pass over the pixels then writes the index of the nearest
 * entry, without dithering.
 */
#include "artgen/quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tarvine::artgen {

namespace {

struct Entry {
  Rgb colour;
  long count;
};

using Box = std::vector<Entry>;

int Channel(const Rgb& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

// The channel with the widest spread, and that spread.
std::pair<int, int> WidestChannel(const Box& box) {
  // The spread starts at -1 so that even a single-colour box, with spread 0, yields a channel. On
  // a tie the earlier channel stays.
  std::pair<int, int> best{0, -1};
  for (int k = 0; k < 3; ++k) {
    int lo = 255;
    int hi = 0;
    for (const Entry& e : box) {
      lo = std::min(lo, Channel(e.colour, k));
      hi = std::max(hi, Channel(e.colour, k));
    }
    if (hi - lo > best.second) best = {k, hi - lo};
  }
  return best;
}

// Weighted by pixel count: 10 on three pixels and 20 on one average 12.5, stored as 13. The box
// must not be empty, or n is 0.
Rgb Mean(const Box& box) {
  std::array<double, 3> sum{};
  double n = 0;
  for (const Entry& e : box) {
    for (int k = 0; k < 3; ++k)
      sum[static_cast<std::size_t>(k)] += Channel(e.colour, k) * static_cast<double>(e.count);
    n += static_cast<double>(e.count);
  }
  auto avg = [&](int k) {
    return static_cast<std::uint8_t>(std::lround(sum[static_cast<std::size_t>(k)] / n));
  };
  return {avg(0), avg(1), avg(2)};
}

int Distance(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// Packs a colour as 0xRRGGBB, which is unique per colour and gives the maps a fixed order.
std::uint32_t Key(const Rgb& c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

}  // namespace

PaletteImage Quantize(const Bitmap& picture, const std::vector<Rgb>& pinned) {
  std::map<std::uint32_t, Entry> histogram;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.Pixel(x, y);
      if (std::find(pinned.begin(), pinned.end(), c) != pinned.end()) continue;
      auto [it, fresh] = histogram.try_emplace(Key(c), Entry{c, 0});
      ++it->second.count;
    }
  }

  // Unsigned, so pinned must hold fewer than 256 colours.
  const std::size_t free = 256 - pinned.size();
  std::vector<Box> boxes;
  if (!histogram.empty()) {
    boxes.emplace_back();
    for (const auto& [key, e] : histogram) boxes.back().push_back(e);
  }
  while (boxes.size() < free) {
    // Splits the box whose colours spread widest, weighted by how many pixels it holds.
    std::size_t pick = boxes.size();
    double pickScore = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // A box with one colour cannot be split. Any other has a spread above 0 and so scores above
      // 0, which means pick stays unset only when every box is down to one colour.
      if (boxes[i].size() < 2) continue;
      long pixels = 0;
      for (const Entry& e : boxes[i]) pixels += e.count;
      const double score = WidestChannel(boxes[i]).second * std::sqrt(static_cast<double>(pixels));
      if (score > pickScore) {
        pick = i;
        pickScore = score;
      }
    }
    if (pick == boxes.size()) break;
    Box& box = boxes[pick];
    const int k = WidestChannel(box).first;
    std::stable_sort(box.begin(), box.end(), [k](const Entry& a, const Entry& b) {
      return Channel(a.colour, k) < Channel(b.colour, k);
    });
    long total = 0;
    for (const Entry& e : box) total += e.count;
    // Both halves keep at least one colour, as cut starts at 1 and stops at the last entry. Counts
    // 5, 1, 1, 1 give a half of 4, so the first colour is cut off alone.
    long seen = box[0].count;
    std::size_t cut = 1;
    while (cut < box.size() - 1 && seen < total / 2) seen += box[cut++].count;
    Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    // Must come before push_back, which may reallocate boxes and invalidate the reference.
    box.resize(cut);
    boxes.push_back(std::move(upper));
  }

  PaletteImage image;
  image.Width = picture.Width();
  image.Height = picture.Height();
  image.BitsPerPixel = 8;
  image.Palette = pinned;
  for (const Box& box : boxes) image.Palette.push_back(Mean(box));
  // Keeps the search below off the black padding entries.
  const std::size_t used = image.Palette.size();
  image.Palette.resize(256, Rgb{0, 0, 0});

  std::map<std::uint32_t, std::uint8_t> nearest;
  image.Indices.reserve(static_cast<std::size_t>(image.Width * image.Height));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.Pixel(x, y);
      auto [it, fresh] = nearest.try_emplace(Key(c), std::uint8_t{0});
      if (fresh) {
        int best = Distance(c, image.Palette[0]);
        for (std::size_t i = 1; i < used; ++i) {
          const int d = Distance(c, image.Palette[i]);
          // Strictly less, so on a tie the lower index wins and pinned colours go before averages.
          if (d < best) {
            best = d;
            it->second = static_cast<std::uint8_t>(i);
          }
        }
      }
      image.Indices.push_back(it->second);
    }
  }
  return image;
}

}  // namespace tarvine::artgen
