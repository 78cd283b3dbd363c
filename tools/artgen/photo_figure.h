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

struct Figure {
  // Where the middle of the face sits in the picture, and how large the sitter is: at scale 1
  // the head fills a 35 x 60 cell the way a passport photograph does.
  double x = 17.5;
  double y = 22.5;
  double scale = 1;

  double faceWidth = 7.4;    // half widths, at scale 1
  double faceHeight = 10;
  double jaw = 0.5;        // 0 a round chin, 1 a pointed one
  double turn = 0;         // -1 to 1: features shifted towards that side
  double lightX = -0.55;   // the light comes from the left when negative

  Colour skin = Hex(0xE0B090);
  Colour hair = Hex(0x3A2A1E);
  Colour lips = Hex(0xB86A60);
  Colour iris = Hex(0x3A2416);

  HairStyle hairStyle = HairStyle::Short;
  Fringe fringe = Fringe::None;
  double fringeSide = 1;   // which way a swept fringe falls
  double hairLength = 14;  // for long styles: how far below the face centre the hair ends
  double hairVolume = 0.6;
  bool tuft = false;       // a single dark lock on a shaved head
  bool greying = false;

  Clothing clothing = Clothing::Shirt;
  Colour clothes = Hex(0xF2F2EE);
  Colour shirt = Hex(0xF4F4F0);  // seen in a suit's opening
  Colour stripe = Hex(0x5A6FA8);
  Neckwear neckwear = Neckwear::None;
  Colour tie = Hex(0x7A1E22);
  Eyewear eyewear = Eyewear::None;

  double smile = 0.5;      // 0 a straight mouth, 1 a broad smile
  bool teeth = false;
  bool feminine = false;   // finer brows, lashes, a little blush
  bool earrings = false;
  Colour earring = Hex(0xE8C860);
  double age = 0;          // 0 to 1: lines of the face

  std::uint32_t seed = 1;
};

// The colour at (x, y) of the picture with the figure in front of `under`. fw is the width of
// one sample in picture pixels.
Colour ShadeFigure(const Figure& figure, double x, double y, double fw, Colour under);

}  // namespace tarvine::artgen::photo
