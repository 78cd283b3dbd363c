// The Jacks: two young men and two older ones.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

Photo Tuft() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x9A88B8), .dark = Hex(0x2A2040), .lightX = 0.3, .seed = 301};
  Figure f;
  f.skin = Hex(0xDCAE90);
  f.hair = Hex(0x1A1410);
  f.hairStyle = HairStyle::Shaved;
  f.tuft = true;
  f.faceWidth = 7.0;
  f.faceHeight = 10.2;
  f.jaw = 0.45;
  f.clothing = Clothing::Sweater;
  f.clothes = Hex(0x3A3A44);
  f.smile = 0.15;
  f.seed = 302;
  p.figures = {f};
  p.tone = Tone::Purple;
  p.seed = 303;
  return p;
}

Photo Elder() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Wall, .light = Hex(0xB07A48), .dark = Hex(0x4A2818), .lightX = 0.7, .seed = 311};
  Figure f;
  f.skin = Hex(0xD89C78);
  f.hair = Hex(0x5A4030);
  f.hairStyle = HairStyle::Receding;
  f.greying = true;
  f.faceWidth = 7.6;
  f.faceHeight = 9.8;
  f.jaw = 0.3;
  f.lightX = 0.5;
  f.clothing = Clothing::Suit;
  f.clothes = Hex(0x1E1C22);
  f.neckwear = Neckwear::Tie;
  f.tie = Hex(0x6A4A20);
  f.smile = 0.85;
  f.age = 0.8;
  f.seed = 312;
  p.figures = {f};
  p.tone = Tone::Warm;
  p.seed = 313;
  return p;
}

Photo BlueGround() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x6C9CE0), .dark = Hex(0x1A3A80), .lightX = 0.55, .seed = 321};
  Figure f;
  f.skin = Hex(0xE8BCA0);
  f.hair = Hex(0x7A5634);
  f.hairStyle = HairStyle::Short;
  f.fringe = Fringe::Swept;
  f.fringeSide = -1;
  f.hairVolume = 0.8;
  f.faceWidth = 7.2;
  f.clothing = Clothing::Shirt;
  f.neckwear = Neckwear::Tie;
  f.tie = Hex(0x1E3050);
  f.smile = 0.45;
  f.turn = 0.15;
  f.seed = 322;
  p.figures = {f};
  p.seed = 323;
  return p;
}

Photo Monochrome() {
  Photo p;
  p.backdrop = {.kind = BackdropKind::Window, .light = Hex(0xA0A0A0), .dark = Hex(0x383838), .accent = Hex(0xF0F0F0), .lightX = 0.2, .seed = 331};
  Figure f;
  f.skin = Hex(0xD8B098);
  f.hair = Hex(0x3A3430);
  f.hairStyle = HairStyle::Slick;
  f.greying = true;
  f.faceWidth = 7.4;
  f.faceHeight = 10.0;
  f.jaw = 0.4;
  f.clothing = Clothing::Suit;
  f.clothes = Hex(0x3A3A3E);
  f.neckwear = Neckwear::Tie;
  f.tie = Hex(0x202024);
  f.smile = 0.8;
  f.teeth = true;
  f.age = 0.6;
  f.turn = -0.2;
  f.seed = 332;
  p.figures = {f};
  p.tone = Tone::Mono;
  p.contrast = 1.15;
  p.grain = 0.045;
  p.seed = 333;
  return p;
}

PaletteImage DrawJacks() {
  const Photo cells[] = {Tuft(), Elder(), BlueGround(), Monochrome()};
  return PortraitSheet(cells);
}

const Register kJacks("Jacks", DrawJacks);

}  // namespace
}  // namespace tarvine::artgen
