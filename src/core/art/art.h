// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built-in pictures of the game, decoded from the bitmap files embedded at build time.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/arrays/array1.h"
#include "core/pixels/canvas.h"

namespace tarvine::inline core {

struct Art {
  Bitmap BlankImage;             // 55 x 80, the blank face
  Bitmap BuildImage;             // 55 x 80, working surface of GetBitmap
  Bitmap FaceImage;              // 55 x 80, the card back
  Array1<Bitmap, 4> SuitImages;  // Image1 .. Image4, 7 x 8 each
  Bitmap SuitMap;                // 44 x 15, four pips of 11 x 15
  Bitmap SuitPic;                // 11 x 15, working surface: the pip being drawn
  Bitmap NumPic;                 // 91 x 22, numerals: black row at y 0, red row at y 11
  Bitmap Aces;                   // 140 x 60, four cells of 35 x 60
  Bitmap Kings;
  Bitmap Queens;
  Bitmap Jacks;
  Bitmap AsianGirls;  // 245 x 60, seven cells of 35 x 60
  Bitmap WindowIcon;  // 32 x 32, the crowned blue back
  Bitmap AboutIcon;   // 32 x 32, the plain blue back
};

// The icons' ground, which shows as transparent wherever an icon is shown.
inline constexpr Rgb kIconGround = clSilver;

// Decodes every embedded picture. The working surfaces start as their stored pictures.
Art LoadBuiltinArt();

// The embedded file of a picture by its name without extension ("BlankImage", "Kings", ...);
// empty when there is no such picture.
std::span<const std::uint8_t> BuiltinArtFile(std::string_view name);

}  // namespace tarvine::inline core
