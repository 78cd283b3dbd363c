// SPDX-License-Identifier: GPL-3.0-or-later
// The Queens: a lettered panel, the cell that each deal overwrites, and two young women.

#include "artgen/photo_lettering.h"
#include "artgen/photo_quantise.h"
#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

// The six flat colours of the two lettered cells. DrawQueens lists all of them as exact colours
// when it quantises, so a colour added here for lettering or ground needs adding to that list too.
constexpr Rgb kCream{0xF4, 0xEC, 0xD0};
constexpr Rgb kPanelBlue{0x24, 0x48, 0xC8};
constexpr Rgb kPanelDarkBlue{0x0A, 0x16, 0x6A};
constexpr Rgb kBand{0x12, 0x1E, 0x5E};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
// Room for two lines of text, which start 3 and 11 rows below the top of the band.
constexpr int kBandHeight = 20;

// Right and bottom are exclusive, so filling one cell does not touch the column where the next
// begins. An empty or inverted rectangle draws nothing.
void Fill(PhotoImage& image, const Rect& block, Rgb colour) {
  for (int y = block.top; y < block.bottom; ++y) {
    for (int x = block.left; x < block.right; ++x) image.Set(x, y, ToColour(colour));
  }
}

void DrawAdvertisement(PhotoImage& image, const Rect& cell) {
  Fill(image, cell, kCream);
  const int left = cell.left + 1;
  const int right = cell.right - 1;
  const Colour blue = ToColour(kPanelBlue);
  DrawCentredText(image, left, right, 3, "This", blue);
  DrawCentredText(image, left, right, 12, "space", blue);
  DrawCentredText(image, left, right, 21, "available!", blue);
  DrawCentredText(image, left, right, 31, "APPLY AT:", ToColour(kPanelDarkBlue));
  // Leaves the last row of the cell to the frame: with a bottom of 50 the band would cover rows 29
  // to 48. The inset of one pixel at left and right does the same for the side columns.
  const int bandTop = cell.bottom - 1 - kBandHeight;
  Fill(image, {left, bandTop, right, cell.bottom - 1}, kBand);
  DrawCentredText(image, left, right, bandTop + 3, "CALL", ToColour(kCream));
  DrawCentredText(image, left, right, bandTop + 11, "555-0152", ToColour(kCream));
}

void DrawPlaceholder(PhotoImage& image, const Rect& cell) {
  Fill(image, cell, kWhite);
  const Colour ink = ToColour(kBlack);
  DrawCentredText(image, cell.left + 1, cell.right - 1, 17, "QUEEN", ink);
  DrawCentredText(image, cell.left + 1, cell.right - 1, 26, "OF", ink);
  DrawCentredText(image, cell.left + 1, cell.right - 1, 35, "HEARTS", ink);
}

// Long auburn hair swept aside, a heart-shaped face turned to the window.
// clang-format off
const Photo kAuburn{
    .backdrop = {.kind = BackdropKind::Window, .light = Hex(0xB8C4B0), .dark = Hex(0x4A5848), .accent = Hex(0xF6F8F0), .lightX = 0.25, .seed = 201},
    .figures = {{.x = 17, .faceWidth = 6.9, .faceHeight = 10, .jaw = 0.85, .cheekbones = 0.8, .tilt = 0.07,
                 .turn = -0.25, .eyeTilt = 0.3, .noseLength = 1.05, .noseWidth = 0.85, .lipFullness = 1.15,
                 .smile = 0.8, .teeth = true, .feminine = true, .shoulderWidth = 0.9, .neckWidth = 0.85,
                 .lightX = -0.6, .rim = 0.4, .skin = Hex(0xF0C4A8), .hair = Hex(0x8A3A1C), .lips = Hex(0xC8505A),
                 .hairStyle = HairStyle::Long, .fringe = Fringe::Swept, .hairLength = 19, .hairVolume = 0.9,
                 .wave = 0.6, .clothing = Clothing::Blouse, .clothes = Hex(0x2C6A5A), .neckwear = Neckwear::Necklace,
                 .seed = 202}},
    .halo = 0.15,
    .seed = 203};
// clang-format on

// A blonde bob with a straight fringe, a round face, a broad smile.
// clang-format off
const Photo kBlonde{
    .backdrop = {.kind = BackdropKind::Studio, .light = Hex(0xD8A8B8), .dark = Hex(0x5A2E44), .lightX = 0.6, .seed = 211},
    .figures = {{.x = 18, .y = 24, .faceWidth = 7.4, .faceHeight = 9.5, .jaw = 0.4, .cheekbones = 0.3, .tilt = -0.06,
                 .turn = 0.2, .eyeSpacing = 1.05, .eyeSize = 1.1, .noseLength = 0.85, .mouthWidth = 1.1,
                 .smile = 0.95, .teeth = true, .feminine = true, .lightX = 0.45, .fill = 0.4, .skin = Hex(0xF2CCB4),
                 .hair = Hex(0xD8B060), .lips = Hex(0xD05868), .iris = Hex(0x3A5A7A), .hairStyle = HairStyle::Bob,
                 .fringe = Fringe::Straight, .hairLength = 9, .hairVolume = 1.0, .clothing = Clothing::Sweater,
                 .clothes = Hex(0x8EA6C8), .earrings = true, .seed = 212}},
    .seed = 213};
// clang-format on

PaletteImage DrawQueens() {
  // One row of four cells. The rectangles from the lambda are half-open and tile the image without
  // gap or overlap.
  PhotoImage image(kCellWidth * 4, kCellHeight);
  const auto cell = [](int i) {
    return Rect{kCellWidth * i, 0, kCellWidth * (i + 1), kCellHeight};
  };
  DrawAdvertisement(image, cell(0));
  DrawPlaceholder(image, cell(1));
  RenderPhoto(image, cell(2), kAuburn);
  RenderPhoto(image, cell(3), kBlonde);
  // Frames come last because Fill covers a cell right to its edges and would wipe out a border
  // drawn earlier.
  for (int i = 0; i < 4; ++i) DrawFrame(image, cell(i), kPortraitBorder);
  // The strip is quantised once, so all four cells share one palette. Quantise, from
  // photo_quantise.h, is a different function from Quantize in quantize.cpp: it takes a PhotoImage
  // and a set of options, not a Bitmap and a list of pinned colours.
  return Quantise(
      image, {.exact = {kPortraitBorder, kCream, kPanelBlue, kPanelDarkBlue, kBand, kBlack, kWhite},
              .dither = 3});
}

const Register kQueens("Queens", DrawQueens);

}  // namespace
}  // namespace tarvine::artgen
