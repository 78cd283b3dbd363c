// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stand-in for the built-in pictures in which every pixel tells where it came from: pixel
// (x, y) of a piece is {id, x, y}. Only the blank card looks like the real one (white, a black
// border, green corners with black inner pixels), so that faces show their own colours too.

#include <array>
#include <cstdint>

#include "core/art/art.h"
#include "core/pixels/canvas.h"

namespace tarvine::testing {

enum PieceId : std::uint8_t {
  kFaceImage = 10,
  kImage1 = 11,  // Image1 .. Image4 are 11 .. 14
  kSuitMap = 20,
  kSuitPicStored = 21,
  kNumPic = 30,
  kAces = 40,
  kKings = 41,
  kQueens = 42,
  kJacks = 43,
  kAsianGirls = 50,
};

inline Rgb Tagged(std::uint8_t id, int x, int y) {
  return {id, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

inline Bitmap TaggedPicture(std::uint8_t id, int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Tagged(id, x, y));
  }
  return picture;
}

inline Bitmap BlankCard() {
  Bitmap blank(55, 80, clWhite);
  for (int x = 0; x < 55; ++x) {
    blank.SetPixel(x, 0, clBlack);
    blank.SetPixel(x, 79, clBlack);
  }
  for (int y = 0; y < 80; ++y) {
    blank.SetPixel(0, y, clBlack);
    blank.SetPixel(54, y, clBlack);
  }
  for (const auto [cx, cy, sx, sy] : {std::array{0, 0, 1, 1}, std::array{54, 0, -1, 1},
                                      std::array{0, 79, 1, -1}, std::array{54, 79, -1, -1}}) {
    blank.SetPixel(cx, cy, clGreen);
    blank.SetPixel(cx + sx, cy, clGreen);
    blank.SetPixel(cx, cy + sy, clGreen);
    blank.SetPixel(cx + sx, cy + sy, clBlack);
  }
  return blank;
}

inline Art SyntheticArt() {
  Art art;
  art.BlankImage = BlankCard();
  art.BuildImage = art.BlankImage;
  art.FaceImage = TaggedPicture(kFaceImage, 55, 80);
  for (int s = 1; s <= 4; ++s) {
    art.SuitImages[s] = TaggedPicture(static_cast<std::uint8_t>(kImage1 + s - 1), 7, 8);
  }
  art.SuitMap = TaggedPicture(kSuitMap, 44, 15);
  art.SuitPic = TaggedPicture(kSuitPicStored, 11, 15);
  art.NumPic = TaggedPicture(kNumPic, 91, 22);
  art.Aces = TaggedPicture(kAces, 140, 60);
  art.Kings = TaggedPicture(kKings, 140, 60);
  art.Queens = TaggedPicture(kQueens, 140, 60);
  art.Jacks = TaggedPicture(kJacks, 140, 60);
  art.AsianGirls = TaggedPicture(kAsianGirls, 245, 60);
  return art;
}

}  // namespace tarvine::testing
