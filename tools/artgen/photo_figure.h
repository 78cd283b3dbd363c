// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A head-and-shoulders sitter, shaded sample by sample over whatever lies behind it.

#include <cstdint>

#include "artgen/photo_image.h"

namespace tarvine::artgen::photo {

enum class HairStyle { Short, Slick, Receding, Shaved, Bob, Long, TiedBack };
enum class Fringe { None, Straight, Swept };
enum class Clothing { Shirt, StripedShirt, Suit, Blouse, Sweater };
enum class Neckwear { None, Tie, BowTie, Necklace };
enum class Eyewear { None, Glasses, Sunglasses };

// Every length is in pixels of a scale-1 sitter; the numbers that have no unit are 1 for an
// average face and 0 for "none".
struct Figure {
  // Where the middle of the face sits in the picture, and how large the sitter is: at scale 1
  // the head fills a 35 x 60 cell the way a passport photograph does.
  double x = 17.5;
  double y = 23.5;
  double scale = 1.15;

  // The head: half width and half height of the face, and its build.
  double faceWidth = 7.4;
  double faceHeight = 10;
  double jaw = 0.5;         // 0 a round chin, 1 a pointed one
  double cheekbones = 0.4;  // how far they stand out, and the hollow beneath
  double tilt = 0;          // radians; the head leans to the picture's right when positive
  double turn = 0;          // -1 to 1: the face turned towards that side

  // The features.
  double eyeSpacing = 1;
  double eyeSize = 1;
  double eyeTilt = 0;  // outer corners raised when positive
  double browWeight = 1;
  double browArch = 1;
  double browHeight = 1;
  double noseLength = 1;
  double noseWidth = 1;
  double mouthWidth = 1;
  double lipFullness = 1;
  double smile = 0.5;  // 0 a straight mouth, 1 a broad smile
  bool teeth = false;
  double age = 0;         // 0 to 1: lines of the face
  bool feminine = false;  // finer brows, lashes, a little blush

  double shoulderWidth = 1;
  double neckWidth = 1;

  // The light: a key light, a fill from the other side, and a rim light from behind.
  double lightX = -0.55;  // the key comes from the left when negative
  double fill = 0.3;
  double rim = 0;

  Colour skin = Hex(0xE0B090);
  Colour hair = Hex(0x3A2A1E);
  Colour lips = Hex(0xB86A60);
  Colour iris = Hex(0x3A2416);

  HairStyle hairStyle = HairStyle::Short;
  Fringe fringe = Fringe::None;
  double fringeSide = 1;   // which way a swept fringe falls, and where the hair parts
  double hairLength = 14;  // for long styles: how far below the face centre the hair ends
  double hairVolume = 0.6;
  double wave = 0;    // straight hair at 0
  bool tuft = false;  // a single dark lock on a shaved head
  bool greying = false;

  Clothing clothing = Clothing::Shirt;
  Colour clothes = Hex(0xF2F2EE);
  Colour shirt = Hex(0xF4F4F0);  // seen in a suit's opening
  Colour stripe = Hex(0x5A6FA8);
  Neckwear neckwear = Neckwear::None;
  Colour tie = Hex(0x7A1E22);
  Eyewear eyewear = Eyewear::None;
  bool earrings = false;
  Colour earring = Hex(0xE8C860);

  std::uint32_t seed = 1;
};

// The colour at (x, y) of the picture with the figure in front of `under`. fw is the width of
// one sample in picture pixels.
Colour ShadeFigure(const Figure& figure, double x, double y, double fw, Colour under);

}  // namespace tarvine::artgen::photo
