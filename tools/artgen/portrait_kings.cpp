// The Kings: four young men.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

Photo Glasses() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Wall, .light = Hex(0x9A6A40), .dark = Hex(0x3E2414), .lightX = 0.3, .seed = 101};
  Figure f;
  f.skin = Hex(0xE4B494);
  f.hair = Hex(0x4A3020);
  f.hairStyle = HairStyle::Short;
  f.fringe = Fringe::Swept;
  f.clothing = Clothing::StripedShirt;
  f.neckwear = Neckwear::Tie;
  f.tie = Hex(0x8A2028);
  f.eyewear = Eyewear::Glasses;
  f.smile = 0.35;
  f.seed = 102;
  p.figures = {f};
  p.seed = 103;
  return p;
}

Photo Shades() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x5C8ED8), .dark = Hex(0x122A64), .lightX = 0.4, .seed = 111};
  Figure f;
  f.skin = Hex(0xD8A482);
  f.hair = Hex(0x1C1410);
  f.hairStyle = HairStyle::Slick;
  f.faceWidth = 7.3;
  f.jaw = 0.35;
  f.clothing = Clothing::Suit;
  f.clothes = Hex(0x22242C);
  f.neckwear = Neckwear::BowTie;
  f.tie = Hex(0x18181C);
  f.eyewear = Eyewear::Sunglasses;
  f.smile = 0.2;
  f.seed = 112;
  p.figures = {f};
  p.seed = 113;
  return p;
}

Photo Sepia() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0xB0A89C), .dark = Hex(0x3C3830), .lightX = 0.3, .seed = 121};
  Figure f;
  f.skin = Hex(0xD8B098);
  f.hair = Hex(0x2A2018);
  f.hairStyle = HairStyle::Short;
  f.fringe = Fringe::None;
  f.faceWidth = 6.8;
  f.faceHeight = 9.8;
  f.jaw = 0.6;
  f.clothing = Clothing::Suit;
  f.clothes = Hex(0x4A4440);
  f.neckwear = Neckwear::Tie;
  f.tie = Hex(0x5A5048);
  f.smile = 0.25;
  f.turn = 0.25;
  f.seed = 122;
  p.figures = {f};
  p.tone = Tone::Sepia;
  p.contrast = 1.1;
  p.grain = 0.045;
  p.seed = 123;
  return p;
}

Photo Golden() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Window, .light = Hex(0xC89040), .dark = Hex(0x5A3412), .accent = Hex(0xFFE6A0), .lightX = 0.72, .seed = 131};
  Figure f;
  f.skin = Hex(0xE0A878);
  f.hair = Hex(0x6A4220);
  f.hairStyle = HairStyle::Short;
  f.hairVolume = 0.9;
  f.fringe = Fringe::Swept;
  f.fringeSide = -1;
  f.lightX = 0.5;
  f.clothing = Clothing::Shirt;
  f.clothes = Hex(0x9A5A26);
  f.shirt = Hex(0xB8743A);
  f.smile = 0.6;
  f.teeth = true;
  f.turn = -0.2;
  f.seed = 132;
  p.figures = {f};
  p.tone = Tone::Golden;
  p.seed = 133;
  return p;
}

PaletteImage DrawKings() {
  const Photo cells[] = {Glasses(), Shades(), Sepia(), Golden()};
  return PortraitSheet(cells);
}

const Register kKings("Kings", DrawKings);

}  // namespace
}  // namespace tarvine::artgen
