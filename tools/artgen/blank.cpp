// SPDX-License-Identifier: GPL-3.0-or-later
// The blank card face: white, a black border, and table-green corners that round it off.

#include "artgen/pixel_art.h"
#include "artgen/registry.h"

namespace tarvine::artgen {

namespace {

PaletteImage DrawBlankImage() {
  constexpr int w = 55;
  constexpr int h = 80;
  PaletteImage card = NewStd16(w, h, kWhite);
  FillRect(card, 0, 0, w, 1, kBlack);
  FillRect(card, 0, h - 1, w, h, kBlack);
  FillRect(card, 0, 0, 1, h, kBlack);
  FillRect(card, w - 1, 0, w, h, kBlack);
  for (const int cx : {0, w - 1}) {
    for (const int cy : {0, h - 1}) {
      const int ix = cx == 0 ? 1 : -1;
      const int iy = cy == 0 ? 1 : -1;
      SetIndex(card, cx, cy, kDarkGreen);
      SetIndex(card, cx + ix, cy, kDarkGreen);
      SetIndex(card, cx, cy + iy, kDarkGreen);
      SetIndex(card, cx + ix, cy + iy, kBlack);
    }
  }
  return card;
}

const Register kBlankImage("BlankImage", DrawBlankImage);
// The face being composed starts as a blank card.
const Register kBuildImage("BuildImage", DrawBlankImage);

}  // namespace

}  // namespace tarvine::artgen
