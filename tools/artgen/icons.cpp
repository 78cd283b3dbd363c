// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icons: a small stack of cards, the front one a blue back, crowned in the window's.

#include "artgen/pixel_art.h"
#include "artgen/registry.h"

namespace tarvine::artgen {

namespace {

constexpr int kSize = 32;
constexpr int kCardWidth = 19;
constexpr int kCardHeight = 25;

// A card with its top-left corner at (x, y): black edge, blue back, and its corner pixels left
// showing what lies beneath, which rounds it off.
void Card(PaletteImage& icon, int x, int y) {
  const int r = x + kCardWidth;
  const int b = y + kCardHeight;
  const std::uint8_t corners[4] = {icon.Index(x, y), icon.Index(r - 1, y), icon.Index(x, b - 1),
                                   icon.Index(r - 1, b - 1)};
  FillRect(icon, x, y, r, b, kBlack);
  FillRect(icon, x + 1, y + 1, r - 1, b - 1, kBlue);
  SetIndex(icon, x, y, corners[0]);
  SetIndex(icon, r - 1, y, corners[1]);
  SetIndex(icon, x, b - 1, corners[2]);
  SetIndex(icon, r - 1, b - 1, corners[3]);
}

PaletteImage DrawStack(bool crowned) {
  // Silver is the ground of the dialogs the icon sits on.
  PaletteImage icon = NewStd16(kSize, kSize, kSilver);
  Card(icon, 1, 1);
  Card(icon, 6, 4);
  Card(icon, 11, 7);
  if (crowned) {
    Paint(icon, 15, 16,
          {
              "Y....Y....Y",
              "Y...YYY...Y",
              "YY..YYY..YY",
              "YYYYYYYYYYY",
              "YRYYYRYYYRY",
              "YYYYYYYYYYY",
              "ooooooooooo",
          },
          {{'Y', kYellow}, {'o', kOlive}, {'R', kRed}});
  }
  return icon;
}

PaletteImage DrawWindowIcon() { return DrawStack(true); }
PaletteImage DrawAboutIcon() { return DrawStack(false); }

const Register kWindowIcon("WindowIcon", DrawWindowIcon);
const Register kAboutIcon("AboutIcon", DrawAboutIcon);

}  // namespace

}  // namespace tarvine::artgen
