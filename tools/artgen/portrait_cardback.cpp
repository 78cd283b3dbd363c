// SPDX-License-Identifier: GPL-3.0-or-later
// The card back: four young men in a room, framed like a card with cut corners.

#include <array>

#include "artgen/photo_quantise.h"
#include "artgen/photo_sheet.h"
#include "artgen/registry.h"

namespace tarvine::artgen {
namespace {

using namespace photo;

// Draws one 55 by 80 picture: a group photograph with a card outline over it, reduced to a
// palette. The group is described as data, rendered over the whole area, and only then framed,
// since rendering fills the edges and corners too. The three flat colours of the outline are
// handed to the quantiser as exact, so they come through unchanged. The registration at the end
// ties the drawing function to its name.
constexpr int kWidth = 55;
constexpr int kHeight = 80;
constexpr Rgb kFrame{0, 0, 0};
constexpr Rgb kTable{0x00, 0x80, 0x00};
constexpr Rgb kGrey{0x80, 0x80, 0x80};

// Positions are in pixels of the picture: the columns at 14.5 and 40.5 lie 13 either side of the
// middle, 27.5. The men are listed back to front, as later figures are painted over earlier ones,
// and the front pair is larger, at scale 0.68 against 0.56. Fields not named keep the defaults of
// Figure, and those named must follow its order of declaration.
Photo Group() {
  // Two at the back, two in front and lower, each turned a little towards the middle.
  // clang-format off
  const std::vector<Figure> men{
      {.x = 14.5, .y = 21, .scale = 0.56, .faceWidth = 7.2, .faceHeight = 10.2, .jaw = 0.6, .tilt = 0.08, .turn = 0.3,
       .noseLength = 1.1, .smile = 0.7, .shoulderWidth = 0.85, .lightX = -0.2, .fill = 0.4, .rim = 0.5,
       .skin = Hex(0xE0AA88), .hair = Hex(0x2A1C12), .fringe = Fringe::Swept, .clothing = Clothing::Sweater,
       .clothes = Hex(0x2A4A6A), .seed = 502},
      {.x = 40.5, .y = 19.5, .scale = 0.56, .faceWidth = 7.6, .faceHeight = 9.6, .jaw = 0.3, .tilt = -0.06,
       .turn = -0.25, .eyeSize = 0.9, .noseWidth = 1.15, .smile = 0.8, .teeth = true, .shoulderWidth = 0.9,
       .lightX = 0.2, .fill = 0.4, .rim = 0.5, .skin = Hex(0xE8B898), .hair = Hex(0x6A4424), .fringe = Fringe::Straight,
       .hairVolume = 1.1, .clothing = Clothing::Suit, .clothes = Hex(0x6A4228), .shirt = Hex(0xF0E4CC),
       .neckwear = Neckwear::Tie, .tie = Hex(0x6A1A1A), .eyewear = Eyewear::Glasses, .seed = 503},
      {.x = 14.5, .y = 46, .scale = 0.68, .faceWidth = 7.0, .faceHeight = 10.0, .jaw = 0.45, .cheekbones = 0.6,
       .tilt = -0.05, .turn = 0.2, .noseLength = 1.05, .smile = 0.7, .teeth = true, .shoulderWidth = 0.88,
       .lightX = -0.3, .skin = Hex(0xD8A07C), .hair = Hex(0x1A1410), .hairStyle = HairStyle::Slick,
       .clothing = Clothing::Suit, .clothes = Hex(0x3A2A22), .neckwear = Neckwear::Tie, .tie = Hex(0x8A6A2A), .seed = 504},
      {.x = 40.5, .y = 47.5, .scale = 0.68, .faceWidth = 7.5, .faceHeight = 9.5, .jaw = 0.35, .tilt = 0.1, .turn = -0.3,
       .eyeSize = 1.05, .mouthWidth = 1.15, .smile = 0.95, .teeth = true, .shoulderWidth = 0.9, .lightX = 0.1,
       .skin = Hex(0xE4B08C), .hair = Hex(0x4A3020), .fringe = Fringe::Straight, .hairVolume = 0.8,
       .clothing = Clothing::StripedShirt, .clothes = Hex(0xE8D8C0), .stripe = Hex(0x8A4A3A), .seed = 505},
  };
  return {.backdrop = {.kind = BackdropKind::Room, .light = Hex(0xD89850), .dark = Hex(0x4A2410), .accent = Hex(0xFFD890), .lightX = 0.5, .seed = 501},
          .figures = men, .tone = Tone::Warm, .grain = 0.035, .seed = 506};
  // clang-format on
}

void Put(PhotoImage& image, int x, int y, Rgb colour) { image.Set(x, y, ToColour(colour)); }

// The card's outline: black along the edges, the corners cut by a black diagonal pixel with the
// table's green outside it.
void DrawCardFrame(PhotoImage& image) {
  // The plain rectangle comes first, because the corner pixels below replace parts of it.
  DrawFrame(image, {0, 0, kWidth, kHeight}, kFrame);
  const int right = kWidth - 1;
  const int bottom = kHeight - 1;
  // Each entry is a corner and the step inwards from it. The top right one, (54, 0) with step (-1,
  // 1), turns (54, 0), (53, 0) and (54, 1) green and (53, 1) black.
  for (const auto& [x, y, dx, dy] :
       {std::array{0, 0, 1, 1}, std::array{right, 0, -1, 1}, std::array{0, bottom, 1, -1},
        std::array{right, bottom, -1, -1}}) {
    Put(image, x, y, kTable);
    Put(image, x + dx, y, kTable);
    Put(image, x, y + dy, kTable);
    Put(image, x + dx, y + dy, kFrame);
  }
  // In the top left corner grey replaces two of the green pixels just set, so these lines must
  // follow the loop.
  Put(image, 1, 0, kGrey);
  Put(image, 0, 1, kGrey);
}

PaletteImage DrawFaceImage() {
  PhotoImage image(kWidth, kHeight);
  RenderPhoto(image, {0, 0, kWidth, kHeight}, Group());
  DrawCardFrame(image);
  // Three exact colours leave up to 253 entries for the photograph. A photo pixel that rounds to
  // one of them, such as pure black, shares its entry and is not dithered.
  return Quantise(image, {.exact = {kFrame, kTable, kGrey}, .dither = 3});
}

// Constructing this object passes the name and the function on, so nothing here calls
// DrawFaceImage directly.
const Register kFaceImage("FaceImage", DrawFaceImage);

}  // namespace
}  // namespace tarvine::artgen
