// SPDX-License-Identifier: GPL-3.0-or-later
// The suit symbols: the small ones of the card corners and the pips of the card centres.

#include <array>

#include "artgen/pixel_art.h"
#include "artgen/registry.h"

namespace tarvine::artgen {

namespace {

// Two bitmaps of one suit, written as rows of text in which '#' marks the inked pixels. The colour
// is kept apart from the rows and is paired with '#' only when they are painted.
struct Suit {
  Rows small;  // 7 x 8
  Rows pip;    // 11 x 15
  std::uint8_t colour;
};

// Spade, heart, club, diamond. A suit's number is its position here plus 1, and both the Image1 to
// Image4 pictures and the columns of SuitMap follow it, so reordering the entries changes what all
// of them show.
const std::array<Suit, 4> kSuits{{
    {{
         "...#...",
         "..###..",
         ".#####.",
         "#######",
         "#######",
         "##.#.##",
         "...#...",
         "..###..",
     },
     {
         ".....#.....",
         "....###....",
         "...#####...",
         "..#######..",
         ".#########.",
         "###########",
         "###########",
         "###########",
         "###########",
         ".#########.",
         "..##.#.##..",
         ".....#.....",
         "....###....",
         "..#######..",
         "...........",
     },
     kBlack},
    {{
         ".##.##.",
         "#######",
         "#######",
         "#######",
         ".#####.",
         "..###..",
         "...#...",
         ".......",
     },
     {
         ".###...###.",
         "#####.#####",
         "###########",
         "###########",
         "###########",
         "###########",
         ".#########.",
         ".#########.",
         "..#######..",
         "..#######..",
         "...#####...",
         "....###....",
         "....###....",
         ".....#.....",
         "...........",
     },
     kRed},
    {{
         "..###..",
         ".#####.",
         "..###..",
         "##.#.##",
         "#######",
         "##.#.##",
         "...#...",
         "..###..",
     },
     {
         "....###....",
         "...#####...",
         "...#####...",
         "...#####...",
         ".##.###.##.",
         "#####.#####",
         "###########",
         "###########",
         "#####.#####",
         ".###.#.###.",
         ".....#.....",
         "....###....",
         "..#######..",
         "...........",
         "...........",
     },
     kBlack},
    {{
         "...#...",
         "..###..",
         ".#####.",
         "#######",
         "#######",
         ".#####.",
         "..###..",
         "...#...",
     },
     {
         "...........",
         ".....#.....",
         "....###....",
         "....###....",
         "...#####...",
         "..#######..",
         ".#########.",
         "###########",
         ".#########.",
         "..#######..",
         "...#####...",
         "....###....",
         "....###....",
         ".....#.....",
         "...........",
     },
     kRed},
}};

// The suit is a template argument because PictureMaker stores a plain function without parameters;
// each instance is such a function. kSuit runs from 1 to 4, and 0 would index outside the array.
template <int kSuit>
PaletteImage DrawSmallSymbol() {
  const Suit& suit = kSuits[kSuit - 1];
  PaletteImage image = NewStd16(7, 8);
  Paint(image, 0, 0, suit.small, {{'#', suit.colour}});
  return image;
}

PaletteImage DrawSuitMap() {
  // Four pips of 11 columns side by side make the width of 44.
  PaletteImage sheet = NewStd16(44, 15);
  for (int s = 1; s <= 4; ++s) {
    const Suit& suit = kSuits[static_cast<std::size_t>(s - 1)];
    // Suits 1 to 4 start at columns 0, 11, 22 and 33, with no space between them.
    Paint(sheet, 11 * s - 11, 0, suit.pip, {{'#', suit.colour}});
  }
  return sheet;
}

// A working surface that every composed face overwrites; the lime marks make a leftover visible.
PaletteImage DrawSuitPic() {
  // The size is that of a single pip in SuitMap.
  PaletteImage pip = NewStd16(11, 15);
  Paint(pip, 0, 0, kSuits[0].pip, {{'#', kBlack}});
  // The marks go on after the pip, in rows 0 and 14 and columns 0 and 10. The spade leaves all
  // four corners blank, so no part of it is covered.
  Paint(pip, 0, 0, {"L.........L", "..........."}, {{'L', kLime}});
  Paint(pip, 0, 13, {"...........", "L.........L"}, {{'L', kLime}});
  return pip;
}

// The template argument has to match the digit in the name. Within this file the objects are
// constructed from top to bottom, so the six pictures enter the registry in this order.
const Register kImage1("Image1", DrawSmallSymbol<1>);
const Register kImage2("Image2", DrawSmallSymbol<2>);
const Register kImage3("Image3", DrawSmallSymbol<3>);
const Register kImage4("Image4", DrawSmallSymbol<4>);
const Register kSuitMap("SuitMap", DrawSuitMap);
const Register kSuitPic("SuitPic", DrawSuitPic);

}  // namespace

}  // namespace tarvine::artgen
