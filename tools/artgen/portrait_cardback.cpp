// The card back: four young men in a room, framed like a card with cut corners.

#include <array>

#include "artgen/photo_quantise.h"
#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

constexpr int kWidth = 55;
constexpr int kHeight = 80;
constexpr Rgb kFrame{0, 0, 0};
constexpr Rgb kTable{0x00, 0x80, 0x00};
constexpr Rgb kGrey{0x80, 0x80, 0x80};

Figure Man(double x, double y, double scale, std::uint32_t seed) {
  Figure f;
  f.x = x;
  f.y = y;
  f.scale = scale;
  f.lightX = -0.3;
  f.smile = 0.7;
  f.seed = seed;
  return f;
}

Photo Group() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Room, .light = Hex(0xD89850), .dark = Hex(0x4A2410), .accent = Hex(0xFFD890), .lightX = 0.5, .seed = 501};

  Figure backLeft = Man(15, 21, 0.55, 502);
  backLeft.hair = Hex(0x2A1C12);
  backLeft.hairStyle = HairStyle::Short;
  backLeft.fringe = Fringe::Swept;
  backLeft.clothing = Clothing::Sweater;
  backLeft.clothes = Hex(0x2A4A6A);
  backLeft.skin = Hex(0xE0AA88);

  Figure backRight = Man(40, 19, 0.55, 503);
  backRight.hair = Hex(0x6A4424);
  backRight.hairStyle = HairStyle::Short;
  backRight.hairVolume = 1.1;
  backRight.fringe = Fringe::Straight;
  backRight.clothing = Clothing::Suit;
  backRight.clothes = Hex(0x6A4228);
  backRight.shirt = Hex(0xF0E4CC);
  backRight.neckwear = Neckwear::Tie;
  backRight.tie = Hex(0x6A1A1A);
  backRight.skin = Hex(0xE8B898);

  Figure frontLeft = Man(15, 45, 0.62, 504);
  frontLeft.hair = Hex(0x1A1410);
  frontLeft.hairStyle = HairStyle::Slick;
  frontLeft.clothing = Clothing::Suit;
  frontLeft.clothes = Hex(0x3A2A22);
  frontLeft.neckwear = Neckwear::Tie;
  frontLeft.tie = Hex(0x8A6A2A);
  frontLeft.skin = Hex(0xD8A07C);
  frontLeft.teeth = true;

  Figure frontRight = Man(40, 47, 0.62, 505);
  frontRight.hair = Hex(0x4A3020);
  frontRight.hairStyle = HairStyle::Short;
  frontRight.fringe = Fringe::Straight;
  frontRight.clothing = Clothing::StripedShirt;
  frontRight.clothes = Hex(0xE8D8C0);
  frontRight.stripe = Hex(0x8A4A3A);
  frontRight.skin = Hex(0xE4B08C);
  frontRight.smile = 0.9;
  frontRight.teeth = true;

  p.figures = {backLeft, backRight, frontLeft, frontRight};
  p.tone = Tone::Warm;
  p.grain = 0.035;
  p.seed = 506;
  return p;
}

void Put(PhotoImage& image, int x, int y, Rgb colour) { image.Set(x, y, ToColour(colour)); }

// The card's outline: black along the edges, the corners cut by a black diagonal pixel with the
// table's green outside it.
void DrawCardFrame(PhotoImage& image) {
  DrawFrame(image, {0, 0, kWidth, kHeight}, kFrame);
  const int right = kWidth - 1;
  const int bottom = kHeight - 1;
  for (const auto& [x, y, dx, dy] : {std::array{0, 0, 1, 1}, std::array{right, 0, -1, 1},
                                     std::array{0, bottom, 1, -1}, std::array{right, bottom, -1, -1}}) {
    Put(image, x, y, kTable);
    Put(image, x + dx, y, kTable);
    Put(image, x, y + dy, kTable);
    Put(image, x + dx, y + dy, kFrame);
  }
  Put(image, 1, 0, kGrey);
  Put(image, 0, 1, kGrey);
}

PaletteImage DrawFaceImage() {
  PhotoImage image(kWidth, kHeight);
  RenderPhoto(image, {0, 0, kWidth, kHeight}, Group());
  DrawCardFrame(image);
  return Quantise(image, {.exact = {kFrame, kTable, kGrey}, .dither = 3});
}

const Register kFaceImage("FaceImage", DrawFaceImage);

}  // namespace
}  // namespace tarvine::artgen
