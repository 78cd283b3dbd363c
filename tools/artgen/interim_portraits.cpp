// Stand-ins of the right sizes for the photographs until the real ones are drawn.

#include "artgen/registry.h"

namespace tarvine::artgen {

namespace {

// These values are palette indices, so Framed must give each one its colour.
enum : std::uint8_t { kFrame, kGround, kBlackEdge, kTable };

// Draws the cells side by side in one image, each with its own one-pixel frame, so two neighbours
// meet in a line two pixels wide.
PaletteImage Framed(int cells, int cellWidth, int height) {
  PaletteImage image;
  image.Width = cells * cellWidth;
  image.Height = height;
  image.BitsPerPixel = 8;
  image.Palette.assign(256, Rgb{0, 0, 0});
  image.Palette[kFrame] = {0, 0, 0x84};
  image.Palette[kGround] = {200, 190, 170};
  image.Palette[kBlackEdge] = {0, 0, 0};
  image.Palette[kTable] = {0, 128, 0};
  image.Indices.assign(static_cast<std::size_t>(image.Width * height), kGround);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      // The column within the cell: with cells 35 wide, x = 34 and x = 35 give 34 and 0, both
      // frame columns.
      const int cx = x % cellWidth;
      if (cx == 0 || cx == cellWidth - 1 || y == 0 || y == height - 1) {
        image.Indices[static_cast<std::size_t>(y * image.Width + x)] = kFrame;
      }
    }
  }
  return image;
}

PaletteImage DrawSheet() { return Framed(4, 35, 60); }
PaletteImage DrawPool() { return Framed(7, 35, 60); }

// Reuses Framed as a single cell, then changes indices rather than palette entries, so the palette
// stays the same as the sheets'.
PaletteImage DrawBack() {
  PaletteImage back = Framed(1, 55, 80);
  for (std::uint8_t& i : back.Indices) {
    if (i == kFrame) i = kBlackEdge;
  }
  // Three pixels at each corner take the table colour. The coordinates and the row stride below
  // are tied to the 55 by 80 size passed to Framed and must change with it.
  for (const auto& [x, y] : {std::pair{0, 0},
                             {1, 0},
                             {0, 1},
                             {53, 0},
                             {54, 0},
                             {54, 1},
                             {0, 78},
                             {0, 79},
                             {1, 79},
                             {54, 78},
                             {54, 79},
                             {53, 79}}) {
    back.Indices[static_cast<std::size_t>(y * 55 + x)] = kTable;
  }
  return back;
}

// The three sheets share one drawing but need distinct names, since main rejects duplicates and
// names each output file after its entry.
const Register kKings("Kings", DrawSheet);
const Register kQueens("Queens", DrawSheet);
const Register kJacks("Jacks", DrawSheet);
const Register kAsianGirls("AsianGirls", DrawPool);
const Register kFaceImage("FaceImage", DrawBack);

}  // namespace

}  // namespace tarvine::artgen
