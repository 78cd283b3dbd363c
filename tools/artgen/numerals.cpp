// SPDX-License-Identifier: GPL-3.0-or-later
// The rank numerals of the card corners, A to K, in a black row above a red row.

#include <array>

#include "artgen/pixel_art.h"
#include "artgen/registry.h"

namespace tarvine::artgen {

namespace {

constexpr int kCell = 7;
constexpr int kRowHeight = 11;

// Each glyph stands in rows 1 to 9 of its cell, the tail of the Q reaching into row 10.
const std::array<Rows, 13> kGlyphs{{
    {"..##..", ".####.", "##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##"},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".####.", "##..##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##."},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."},
    {"..###.", ".##...", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", ".##..."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.", ".###.."},
    {".#..##.", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##.#..#",
     "##..##."},
    {"..####", "....##", "....##", "....##", "....##", "....##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##.###", "##..##", ".#####",
     "....##"},
    {"##..##", "##..##", "##.##.", "####..", "###...", "####..", "##.##.", "##..##", "##..##"},
}};

PaletteImage DrawNumPic() {
  PaletteImage sheet = NewStd16(kCell * 13, kRowHeight * 2);
  for (int rank = 1; rank <= 13; ++rank) {
    const Rows& glyph = kGlyphs[static_cast<std::size_t>(rank - 1)];
    Paint(sheet, kCell * rank - kCell, 1, glyph, {{'#', kBlack}});
    Paint(sheet, kCell * rank - kCell, kRowHeight + 1, glyph, {{'#', kRed}});
  }
  return sheet;
}

const Register kNumPic("NumPic", DrawNumPic);

}  // namespace

}  // namespace tarvine::artgen
