// SPDX-License-Identifier: GPL-3.0-or-later
// The Jacks: two young men and two older ones.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

PaletteImage DrawJacks() {
  // clang-format off
  const Photo cells[] = {
      // A shaved head with one dark tuft, in a purple tint; a long head, leaning.
      {.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x9A88B8), .dark = Hex(0x2A2040), .lightX = 0.3, .seed = 301},
       .figures = {{.y = 24, .faceWidth = 6.8, .faceHeight = 10.6, .jaw = 0.55, .cheekbones = 0.8, .tilt = -0.08,
                    .eyeSpacing = 0.9, .eyeSize = 0.9, .browWeight = 1.3, .browHeight = 0.9, .noseLength = 1.2,
                    .noseWidth = 0.85, .mouthWidth = 0.9, .lipFullness = 0.8, .smile = 0.15, .shoulderWidth = 0.92,
                    .rim = 0.8, .skin = Hex(0xDCAE90), .hair = Hex(0x1A1410), .hairStyle = HairStyle::Shaved,
                    .tuft = true, .clothing = Clothing::Sweater, .clothes = Hex(0x3A3A44), .seed = 302}},
       .tone = Tone::Purple, .seed = 303},
      // An older man in a dark suit, smiling, in warm tones; broad, with heavy brows.
      {.backdrop = {.kind = BackdropKind::Wall, .light = Hex(0xB07A48), .dark = Hex(0x4A2818), .lightX = 0.7, .seed = 311},
       .figures = {{.faceWidth = 7.9, .faceHeight = 10.1, .jaw = 0.25, .cheekbones = 0.3, .tilt = 0.05, .turn = 0.15,
                    .eyeSize = 0.85, .eyeTilt = -0.3, .browWeight = 1.5, .browArch = 0.6, .browHeight = 0.9,
                    .noseLength = 1.2, .noseWidth = 1.3, .mouthWidth = 1.1, .lipFullness = 0.8, .smile = 0.85,
                    .teeth = true, .age = 0.9, .shoulderWidth = 1.08, .neckWidth = 1.15, .lightX = 0.5,
                    .skin = Hex(0xD89C78), .hair = Hex(0x5A4030), .hairStyle = HairStyle::Receding, .greying = true,
                    .clothing = Clothing::Suit, .clothes = Hex(0x1E1C22), .neckwear = Neckwear::Tie,
                    .tie = Hex(0x6A4A20), .seed = 312}},
       .halo = 0.15, .tone = Tone::Warm, .seed = 313},
      // A young man in a white shirt and tie before a blue ground.
      {.backdrop = {.kind = BackdropKind::Studio, .light = Hex(0x6C9CE0), .dark = Hex(0x1A3A80), .lightX = 0.55, .seed = 321},
       .figures = {{.x = 17, .faceWidth = 7.1, .faceHeight = 9.8, .jaw = 0.5, .tilt = 0.05, .turn = 0.22,
                    .eyeSize = 1.05, .noseLength = 0.95, .mouthWidth = 1.05, .smile = 0.5, .lightX = -0.5, .fill = 0.4,
                    .skin = Hex(0xE8BCA0), .hair = Hex(0x7A5634), .hairStyle = HairStyle::Short, .fringe = Fringe::Swept,
                    .fringeSide = -1, .hairVolume = 0.8, .clothing = Clothing::Shirt, .neckwear = Neckwear::Tie,
                    .tie = Hex(0x1E3050), .seed = 322}},
       .halo = 0.25, .seed = 323},
      // In black and white: an older man in a suit, smiling, lit hard from one side.
      {.backdrop = {.kind = BackdropKind::Window, .light = Hex(0xA0A0A0), .dark = Hex(0x383838), .accent = Hex(0xF0F0F0), .lightX = 0.2, .seed = 331},
       .figures = {{.x = 18, .faceWidth = 7.5, .faceHeight = 10.4, .jaw = 0.4, .cheekbones = 0.7, .tilt = -0.04,
                    .turn = -0.25, .eyeSpacing = 0.95, .eyeSize = 0.9, .browWeight = 1.2, .noseLength = 1.15,
                    .noseWidth = 1.1, .lipFullness = 0.75, .smile = 0.8, .teeth = true, .age = 0.75, .lightX = -0.75,
                    .fill = 0.15, .rim = 0.3, .skin = Hex(0xD8B098), .hair = Hex(0x3A3430), .hairStyle = HairStyle::Slick,
                    .greying = true, .clothing = Clothing::Suit, .clothes = Hex(0x3A3A3E), .neckwear = Neckwear::Tie,
                    .tie = Hex(0x202024), .seed = 332}},
       .tone = Tone::Mono, .contrast = 1.15, .grain = 0.045, .seed = 333},
  };
  // clang-format on
  return PortraitSheet(cells);
}

const Register kJacks("Jacks", DrawJacks);

}  // namespace
}  // namespace tarvine::artgen
