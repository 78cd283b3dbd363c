// SPDX-License-Identifier: GPL-3.0-or-later
// The Kings: four young men.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

PaletteImage DrawKings() {
  // clang-format off
  const Photo cells[] = {
      // Glasses, a striped shirt and tie, a brown wall; a long narrow face.
      {.backdrop = {.kind = BackdropKind::Wall, .light = Hex(0x9A6A40), .dark = Hex(0x3E2414), .lightX = 0.3, .seed = 101},
       .figures = {{.faceWidth = 6.9, .faceHeight = 10.4, .jaw = 0.55, .cheekbones = 0.5, .tilt = 0.04, .turn = 0.1,
                    .eyeSpacing = 0.95, .browWeight = 1.1, .noseLength = 1.15, .noseWidth = 0.95, .smile = 0.35,
                    .shoulderWidth = 0.95, .neckWidth = 0.95, .skin = Hex(0xE4B494), .hair = Hex(0x4A3020),
                    .hairStyle = HairStyle::Short, .fringe = Fringe::Swept, .clothing = Clothing::StripedShirt,
                    .neckwear = Neckwear::Tie, .tie = Hex(0x8A2028), .eyewear = Eyewear::Glasses, .seed = 102}},
       .halo = 0.15, .seed = 103},
      // Dark glasses and a bow tie before a blue ground; a broad square jaw, a rim light.
      {.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x5C8ED8), .dark = Hex(0x122A64), .lightX = 0.4, .seed = 111},
       .figures = {{.y = 24, .faceWidth = 7.8, .faceHeight = 9.7, .jaw = 0.15, .cheekbones = 0.6, .tilt = -0.03,
                    .browWeight = 1.2, .browArch = 0.5, .noseWidth = 1.15, .mouthWidth = 1.1, .lipFullness = 0.85,
                    .smile = 0.2, .shoulderWidth = 1.1, .neckWidth = 1.2, .rim = 0.7, .skin = Hex(0xD8A482),
                    .hair = Hex(0x1C1410), .hairStyle = HairStyle::Slick, .clothing = Clothing::Suit,
                    .clothes = Hex(0x22242C), .neckwear = Neckwear::BowTie, .tie = Hex(0x18181C),
                    .eyewear = Eyewear::Sunglasses, .seed = 112}},
       .seed = 113},
      // In sepia: an oval face turned to the light, a suit and tie.
      {.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x8E887C), .dark = Hex(0x2A2620), .lightX = 0.3, .seed = 121},
       .figures = {{.x = 17, .faceWidth = 6.8, .faceHeight = 9.9, .jaw = 0.6, .cheekbones = 0.7, .tilt = -0.06,
                    .turn = -0.35, .eyeSize = 0.95, .browArch = 1.3, .noseLength = 1.1, .noseWidth = 0.9, .smile = 0.3,
                    .lightX = -0.7, .fill = 0.3, .skin = Hex(0xE4BCA0), .hair = Hex(0x2A2018),
                    .hairStyle = HairStyle::Slick, .hairVolume = 0.4, .clothing = Clothing::Suit,
                    .clothes = Hex(0x4A4440), .neckwear = Neckwear::Tie, .tie = Hex(0x5A5048), .seed = 122}},
       .halo = 0.2, .tone = Tone::Sepia, .contrast = 1.15, .grain = 0.045, .seed = 123},
      // In warm golden light: a round face and a broad grin.
      {.backdrop = {.kind = BackdropKind::Window, .light = Hex(0x9A6428), .dark = Hex(0x2E1806), .accent = Hex(0xFFE6A0), .lightX = 0.85, .seed = 131},
       .figures = {{.x = 18, .faceWidth = 7.7, .faceHeight = 9.4, .jaw = 0.3, .cheekbones = 0.2, .turn = 0.25,
                    .eyeSize = 0.9, .eyeTilt = -0.2, .noseLength = 0.9, .noseWidth = 1.2, .mouthWidth = 1.15,
                    .smile = 0.9, .teeth = true, .lightX = 0.5, .rim = 0.4, .skin = Hex(0xE0A878),
                    .hair = Hex(0x6A4220), .hairStyle = HairStyle::Short, .fringe = Fringe::Swept, .fringeSide = -1,
                    .hairVolume = 0.9, .clothing = Clothing::Shirt, .clothes = Hex(0xE8D8B8), .shirt = Hex(0xF0E4CC),
                    .seed = 132}},
       .tone = Tone::Golden, .contrast = 1.15, .seed = 133},
  };
  // clang-format on
  return PortraitSheet(cells);
}

const Register kKings("Kings", DrawKings);

}  // namespace
}  // namespace tarvine::artgen
