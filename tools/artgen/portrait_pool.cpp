// The seven women from whom each deal draws the Queen of Hearts.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

// What the seven have in common: dark hair, a smile, the same studio.
Figure Sitter(std::uint32_t seed) {
  Figure f;
  f.hair = Hex(0x16110E);
  f.iris = Hex(0x24160E);
  f.feminine = true;
  f.smile = 0.8;
  f.teeth = true;
  f.seed = seed;
  return f;
}

Photo Portrait(Backdrop backdrop, Figure figure, std::uint32_t seed) {
  Photo p;
  backdrop.seed = seed + 1;
  p.backdrop = backdrop;
  p.figures = {figure};
  p.seed = seed;
  return p;
}

std::vector<Photo> Pool() {
  std::vector<Photo> pool;

  Figure longStraight = Sitter(402);
  longStraight.skin = Hex(0xEEC8A8);
  longStraight.hairStyle = HairStyle::Long;
  longStraight.hairLength = 20;
  longStraight.hairVolume = 0.7;
  longStraight.fringe = Fringe::Straight;
  longStraight.faceWidth = 6.9;
  longStraight.jaw = 0.75;
  longStraight.clothing = Clothing::Blouse;
  longStraight.clothes = Hex(0xC02838);
  longStraight.lips = Hex(0xC84850);
  pool.push_back(Portrait({.kind = BackdropKind::Studio, .light = Hex(0x88B0D8), .dark = Hex(0x203858)}, longStraight, 400));

  Figure bob = Sitter(412);
  bob.skin = Hex(0xE2B090);
  bob.hairStyle = HairStyle::Bob;
  bob.hairLength = 8;
  bob.hairVolume = 0.9;
  bob.fringe = Fringe::Straight;
  bob.faceWidth = 7.4;
  bob.faceHeight = 9.4;
  bob.jaw = 0.35;
  bob.clothing = Clothing::Sweater;
  bob.clothes = Hex(0xE8D8A8);
  bob.earrings = true;
  bob.lightX = 0.5;
  pool.push_back(Portrait({.kind = BackdropKind::Wall, .light = Hex(0xA87850), .dark = Hex(0x4A2C18), .lightX = 0.7}, bob, 410));

  Figure swept = Sitter(422);
  swept.skin = Hex(0xF2D0B8);
  swept.hairStyle = HairStyle::Long;
  swept.hairLength = 15;
  swept.hairVolume = 1.0;
  swept.fringe = Fringe::Swept;
  swept.fringeSide = -1;
  swept.faceWidth = 7.0;
  swept.jaw = 0.6;
  swept.clothing = Clothing::Blouse;
  swept.clothes = Hex(0x2A4A8A);
  swept.neckwear = Neckwear::Necklace;
  swept.turn = 0.2;
  pool.push_back(Portrait({.kind = BackdropKind::Window, .light = Hex(0xC8C0B0), .dark = Hex(0x585048), .accent = Hex(0xF8F4E8), .lightX = 0.22}, swept, 420));

  Figure tied = Sitter(432);
  tied.skin = Hex(0xD8A07C);
  tied.hairStyle = HairStyle::TiedBack;
  tied.hairVolume = 0.2;
  tied.faceWidth = 6.8;
  tied.faceHeight = 10.2;
  tied.jaw = 0.8;
  tied.clothing = Clothing::Shirt;
  tied.clothes = Hex(0xF4F2EC);
  tied.earrings = true;
  tied.earring = Hex(0xF0F0F4);
  tied.smile = 0.95;
  pool.push_back(Portrait({.kind = BackdropKind::Studio, .light = Hex(0xD8C070), .dark = Hex(0x5A4418), .lightX = 0.6}, tied, 430));

  Figure parted = Sitter(442);
  parted.skin = Hex(0xE8BC9C);
  parted.hair = Hex(0x2A1A12);
  parted.hairStyle = HairStyle::Long;
  parted.hairLength = 24;
  parted.hairVolume = 0.4;
  parted.fringe = Fringe::None;
  parted.faceWidth = 7.2;
  parted.jaw = 0.55;
  parted.clothing = Clothing::Sweater;
  parted.clothes = Hex(0x3A7A4A);
  parted.smile = 0.6;
  parted.teeth = false;
  parted.turn = -0.2;
  pool.push_back(Portrait({.kind = BackdropKind::Studio, .light = Hex(0xE0D8D0), .dark = Hex(0x706860), .lightX = 0.4}, parted, 440));

  Figure shortCut = Sitter(452);
  shortCut.skin = Hex(0xF0C4A0);
  shortCut.hairStyle = HairStyle::Short;
  shortCut.hairVolume = 1.2;
  shortCut.fringe = Fringe::Swept;
  shortCut.fringeSide = 1;
  shortCut.faceWidth = 7.0;
  shortCut.jaw = 0.65;
  shortCut.clothing = Clothing::Blouse;
  shortCut.clothes = Hex(0xE070A0);
  shortCut.earrings = true;
  shortCut.lightX = 0.45;
  pool.push_back(Portrait({.kind = BackdropKind::Wall, .light = Hex(0x8CA89C), .dark = Hex(0x2A403A), .lightX = 0.65}, shortCut, 450));

  Figure curtain = Sitter(462);
  curtain.skin = Hex(0xCC9670);
  curtain.hair = Hex(0x201410);
  curtain.hairStyle = HairStyle::Bob;
  curtain.hairLength = 12;
  curtain.hairVolume = 1.3;
  curtain.fringe = Fringe::Swept;
  curtain.fringeSide = 1;
  curtain.faceWidth = 7.3;
  curtain.faceHeight = 9.8;
  curtain.jaw = 0.45;
  curtain.clothing = Clothing::Suit;
  curtain.clothes = Hex(0x282830);
  curtain.shirt = Hex(0xF0E8E0);
  curtain.lips = Hex(0xB04048);
  pool.push_back(Portrait({.kind = BackdropKind::Window, .light = Hex(0xE8A878), .dark = Hex(0x6A3820), .accent = Hex(0xFFF0D0), .lightX = 0.78}, curtain, 460));

  return pool;
}

PaletteImage DrawAsianGirls() { return PortraitSheet(Pool()); }

const Register kAsianGirls("AsianGirls", DrawAsianGirls);

}  // namespace
}  // namespace tarvine::artgen
