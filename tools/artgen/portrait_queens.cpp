// The Queens: a lettered panel, the cell that each deal overwrites, and two young women.

#include "artgen/photo_lettering.h"
#include "artgen/photo_quantise.h"
#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

constexpr Rgb kCream{0xF4, 0xEC, 0xD0};
constexpr Rgb kPanelBlue{0x24, 0x48, 0xC8};
constexpr Rgb kPanelDarkBlue{0x0A, 0x16, 0x6A};
constexpr Rgb kBand{0x12, 0x1E, 0x5E};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr int kBandHeight = 20;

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

Photo Auburn() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Window, .light = Hex(0xB8C4B0), .dark = Hex(0x4A5848), .accent = Hex(0xF6F8F0), .lightX = 0.25, .seed = 201};
  Figure f;
  f.skin = Hex(0xF0C4A8);
  f.hair = Hex(0x8A3A1C);
  f.lips = Hex(0xC8505A);
  f.hairStyle = HairStyle::Long;
  f.hairLength = 19;
  f.hairVolume = 0.9;
  f.fringe = Fringe::Swept;
  f.faceWidth = 6.9;
  f.jaw = 0.7;
  f.clothing = Clothing::Blouse;
  f.clothes = Hex(0x2C6A5A);
  f.neckwear = Neckwear::Necklace;
  f.smile = 0.8;
  f.teeth = true;
  f.feminine = true;
  f.seed = 202;
  p.figures = {f};
  p.seed = 203;
  return p;
}

Photo Blonde() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0xD8A8B8), .dark = Hex(0x5A2E44), .lightX = 0.6, .seed = 211};
  Figure f;
  f.skin = Hex(0xF2CCB4);
  f.hair = Hex(0xD8B060);
  f.lips = Hex(0xD05868);
  f.iris = Hex(0x3A5A7A);
  f.hairStyle = HairStyle::Bob;
  f.hairLength = 9;
  f.hairVolume = 1.0;
  f.fringe = Fringe::Straight;
  f.faceWidth = 7.0;
  f.jaw = 0.55;
  f.lightX = 0.45;
  f.clothing = Clothing::Sweater;
  f.clothes = Hex(0xE8E0D4);
  f.smile = 0.9;
  f.teeth = true;
  f.feminine = true;
  f.earrings = true;
  f.seed = 212;
  p.figures = {f};
  p.seed = 213;
  return p;
}

PaletteImage DrawQueens() {
  PhotoImage image(kCellWidth * 4, kCellHeight);
  const auto cell = [](int i) { return Rect{kCellWidth * i, 0, kCellWidth * (i + 1), kCellHeight}; };
  DrawAdvertisement(image, cell(0));
  DrawPlaceholder(image, cell(1));
  RenderPhoto(image, cell(2), Auburn());
  RenderPhoto(image, cell(3), Blonde());
  for (int i = 0; i < 4; ++i) DrawFrame(image, cell(i), kPortraitBorder);
  return Quantise(image, {.exact = {kPortraitBorder, kCream, kPanelBlue, kPanelDarkBlue, kBand, kBlack, kWhite},
                          .dither = 3});
}

const Register kQueens("Queens", DrawQueens);

}  // namespace
}  // namespace tarvine::artgen
