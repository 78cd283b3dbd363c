// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small proportional pixel font for the lettered panels: capitals six pixels high, lower case
// four, with ascenders and descenders on a grid of eight rows.

#include <string_view>

#include "artgen/photo_image.h"

namespace tarvine::artgen::photo {

constexpr int kLetterSpacing = 1;

// Throws std::out_of_range for a character the font lacks.
int TextWidth(std::string_view text);

// Draws the text with the top of its capitals at y, centred between left and right.
void DrawCentredText(PhotoImage& image, int left, int right, int y, std::string_view text,
                     Colour ink);

}  // namespace tarvine::artgen::photo
