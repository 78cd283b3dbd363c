// SPDX-License-Identifier: GPL-3.0-or-later
// The seven women from whom each deal draws the Queen of Hearts.

#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

// What the seven have in common: dark hair, a smile.
Figure Sitter(Figure f) {
  // The figure arrives by value, so these three assignments change only the copy that is returned.
  // They run after the entry has been filled in and therefore win over it: an entry in Pool that
  // set .feminine itself would change nothing.
  f.feminine = true;
  // Pulls the entry's hair colour towards a near-black brown but keeps part of it, so the entries
  // that give .hair still differ from one another. Entries that leave .hair out go through the
  // same mix, starting from Figure's default.
  f.hair = Mix(Hex(0x100C0A), f.hair, 0.5);
  // Replaces the colour outright instead of mixing it, so an .iris written into a pool entry has
  // no effect.
  f.iris = Hex(0x24160E);
  return f;
}

// Builds one photo with one sitter. The backdrop is taken by value because its seed is written
// here, while the figure can be a const reference since Sitter makes its own copy. Only backdrop,
// figures, halo and seed are set, so the tone, contrast and grain of a pool photo stay at Photo's
// defaults, unlike some of the Kings.
Photo Portrait(Backdrop backdrop, const Figure& figure, double halo, std::uint32_t seed) {
  // Overrides any .seed given with the backdrop. With seed 400 the photo uses 400 and the backdrop
  // 401, and the entry itself gives its figure 402. The figure's seed is not derived here, so a
  // new entry has to carry its own.
  backdrop.seed = seed + 1;
  return {.backdrop = backdrop, .figures = {Sitter(figure)}, .halo = halo, .seed = seed};
}

// Each entry is a backdrop, a figure, a halo strength and a base seed. The base seeds go up in
// tens from 400 to 460 and each figure's seed is its base plus 2, which keeps the three seeds of
// one photo clear of the next photo's; nothing checks this, so keep the pattern when adding an
// entry. Designated initialisers must follow the order in which the members are declared, and a
// member left out takes its default. The order of the entries is the order in which PortraitSheet
// receives the photos.
std::vector<Photo> Pool() {
  // clang-format off
  return {
      // Long and straight, parted in the middle; an oval face.
      Portrait({.kind = BackdropKind::Studio, .light = Hex(0x88B0D8), .dark = Hex(0x1C3454), .lightX = 0.3},
               {.faceWidth = 6.9, .faceHeight = 10.2, .jaw = 0.7, .cheekbones = 0.5, .tilt = 0.06, .turn = 0.1,
                .eyeSize = 1.05, .eyeTilt = 0.3, .noseLength = 0.9, .noseWidth = 0.85, .mouthWidth = 1.05,
                .lipFullness = 1.1, .smile = 0.85, .teeth = true, .shoulderWidth = 0.9, .neckWidth = 0.85,
                .lightX = -0.6, .fill = 0.35, .rim = 0.5, .skin = Hex(0xEEC8A8), .hair = Hex(0x1A1210),
                .lips = Hex(0xC84850), .hairStyle = HairStyle::Long, .fringeSide = 0, .hairLength = 22,
                .clothing = Clothing::Blouse, .clothes = Hex(0xC02838), .seed = 402},
               0.2, 400),
      // A round face under a short bob with a straight fringe.
      Portrait({.kind = BackdropKind::Wall, .light = Hex(0xA87850), .dark = Hex(0x4A2C18), .lightX = 0.7},
               {.x = 18, .y = 24, .faceWidth = 7.6, .faceHeight = 9.3, .jaw = 0.25, .cheekbones = 0.3, .tilt = -0.05,
                .turn = -0.3, .eyeSpacing = 1.08, .eyeSize = 1.1, .noseLength = 0.85, .noseWidth = 1.05,
                .mouthWidth = 1.1, .smile = 0.95, .teeth = true, .lightX = 0.5, .fill = 0.4, .skin = Hex(0xE2B090),
                .hairStyle = HairStyle::Bob, .fringe = Fringe::Straight, .hairLength = 7, .hairVolume = 1.0,
                .clothing = Clothing::Sweater, .clothes = Hex(0xE8D8A8), .earrings = true, .seed = 412},
               0.1, 410),
      // Long waves swept to one side; high cheekbones over a pointed chin.
      Portrait({.kind = BackdropKind::Window, .light = Hex(0xC8C0B0), .dark = Hex(0x585048), .accent = Hex(0xF8F4E8), .lightX = 0.22},
               {.x = 17, .faceWidth = 7.1, .faceHeight = 9.8, .jaw = 0.95, .cheekbones = 0.9, .tilt = -0.12, .turn = 0.3,
                .eyeSpacing = 0.95, .eyeTilt = 0.5, .noseLength = 1.05, .noseWidth = 0.8, .mouthWidth = 0.95,
                .lipFullness = 1.2, .smile = 0.75, .teeth = true, .lightX = -0.45, .fill = 0.25, .rim = 0.6,
                .skin = Hex(0xF2D0B8), .hair = Hex(0x2A1810), .hairStyle = HairStyle::Long, .fringe = Fringe::Swept,
                .fringeSide = -1, .hairLength = 18, .hairVolume = 1.1, .wave = 1, .clothing = Clothing::Blouse,
                .clothes = Hex(0x2A4A8A), .neckwear = Neckwear::Necklace, .seed = 422},
               0, 420),
      // Hair drawn back into a knot; a long narrow face, a closed smile.
      Portrait({.kind = BackdropKind::Studio, .light = Hex(0xD8C070), .dark = Hex(0x5A4418), .lightX = 0.6},
               {.y = 25, .faceWidth = 6.7, .faceHeight = 10.2, .jaw = 0.7, .cheekbones = 0.6, .tilt = 0.09,
                .turn = -0.12, .eyeSpacing = 0.92, .eyeSize = 0.95, .eyeTilt = 0.4, .browArch = 1.4, .noseLength = 1.15,
                .noseWidth = 0.9, .lipFullness = 0.9, .smile = 0.85, .shoulderWidth = 0.95, .skin = Hex(0xD8A07C),
                .hairStyle = HairStyle::TiedBack, .hairVolume = 0.2, .clothing = Clothing::Shirt,
                .clothes = Hex(0xF4F2EC), .shirt = Hex(0xF4F2EC), .earrings = true, .earring = Hex(0xF0F0F4), .seed = 432},
               0.3, 430),
      // Very long waves under a straight fringe; wide-set eyes and full lips.
      Portrait({.kind = BackdropKind::Lights, .light = Hex(0x7A6A5A), .dark = Hex(0x1E1814), .accent = Hex(0xFFD89A), .lightX = 0.5},
               {.faceWidth = 7.3, .faceHeight = 9.9, .cheekbones = 0.7, .tilt = 0.1, .turn = 0.3, .eyeSpacing = 1.12,
                .browHeight = 1.1, .noseLength = 0.95, .noseWidth = 1.1, .mouthWidth = 1.15, .lipFullness = 1.25,
                .smile = 0.9, .teeth = true, .shoulderWidth = 1.05, .lightX = -0.3, .fill = 0.5, .rim = 0.4,
                .skin = Hex(0xE8BC9C), .hair = Hex(0x2A1A12), .hairStyle = HairStyle::Long, .fringe = Fringe::Straight,
                .hairLength = 26, .hairVolume = 0.5, .wave = 0.7, .clothing = Clothing::Sweater,
                .clothes = Hex(0x3A7A4A), .seed = 442},
               0.15, 440),
      // A short cut with a swept fringe, a small face and large eyes.
      Portrait({.kind = BackdropKind::Wall, .light = Hex(0x8CA89C), .dark = Hex(0x2A403A), .lightX = 0.65},
               {.x = 18.5, .y = 24.5, .scale = 1.08, .faceWidth = 6.8, .faceHeight = 9.4, .jaw = 0.8, .tilt = 0.12,
                .turn = -0.35, .eyeSize = 1.2, .eyeTilt = 0.2, .browWeight = 1.2, .noseLength = 0.85,
                .noseWidth = 0.85, .mouthWidth = 0.9, .smile = 0.8, .teeth = true, .lightX = 0.55, .rim = 0.5,
                .skin = Hex(0xF0C4A0), .hairStyle = HairStyle::Short, .fringe = Fringe::Swept, .hairVolume = 1.2,
                .clothing = Clothing::Blouse, .clothes = Hex(0xE070A0), .earrings = true, .seed = 452},
               0.15, 450),
      // A full bob with a swept fringe; a square jaw, a dark jacket.
      Portrait({.kind = BackdropKind::Window, .light = Hex(0xE8A878), .dark = Hex(0x6A3820), .accent = Hex(0xFFF0D0), .lightX = 0.78},
               {.y = 23, .faceWidth = 7.5, .faceHeight = 9.9, .jaw = 0.2, .cheekbones = 0.2, .tilt = -0.07, .turn = 0.12,
                .eyeSize = 0.9, .browWeight = 1.3, .browArch = 0.6, .noseLength = 1.1, .noseWidth = 1.1,
                .mouthWidth = 1.2, .lipFullness = 1.1, .smile = 0.65, .teeth = true, .lightX = 0.6, .fill = 0.45,
                .rim = 0.3, .skin = Hex(0xD8A47E), .lips = Hex(0xB04048), .hairStyle = HairStyle::Bob,
                .fringe = Fringe::Swept, .hairLength = 12, .hairVolume = 1.3, .clothing = Clothing::Suit,
                .clothes = Hex(0x282830), .shirt = Hex(0xF0E8E0), .seed = 462},
               0, 460),
  };
  // clang-format on
}

// The vector is a temporary that lives until the end of this full expression, so it is still there
// while PortraitSheet reads it. Every call builds the pool afresh; with the seeds and values fixed
// in the entries, the input is the same each time.
PaletteImage DrawAsianGirls() { return PortraitSheet(Pool()); }

// Constructing this object is what adds the picture to the registry, so it matters although
// nothing else refers to it. It stores the name and a function pointer during static
// initialisation; nothing is drawn until the pointer is called. The name also decides the output
// file, art/AsianGirls.bmp.
const Register kAsianGirls("AsianGirls", DrawAsianGirls);

}  // namespace
}  // namespace tarvine::artgen
