// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layouts of the boxes that have one of their own (AboutBox, Form2 the low-times window,
// DeckForm "Select Deck Back") and their colours, in the box's pixels, for every front end to
// place its parts by: the desktop's widgets and the page's elements stand where these say.

#include "core/pixels/canvas.h"

namespace tarvine::inline core {

// A part's place in its box (or in the part that holds it) and its size.
struct BoxArea {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// AboutBox: the icon and the texts on a sunken panel, its raised inside one pixel in; OK below.
// A label's area gives its top-left corner; its size is the text's.
struct AboutLayout {
  BoxArea Box{0, 0, 298, 213};
  BoxArea Panel{8, 8, 281, 161};
  BoxArea PanelInside{1, 1, 279, 159};  // in the panel
  BoxArea Icon{8, 8, 65, 57};           // in the panel, the icon stretched to it
  BoxArea ProductName{88, 16, 0, 0};    // in the panel
  BoxArea Version{88, 40, 0, 0};
  BoxArea Makers{8, 80, 0, 0};
  BoxArea Comments{8, 128, 217, 25};  // wrapped within its width
  BoxArea Ok{111, 178, 77, 27};
};
inline constexpr AboutLayout kAboutLayout{};

// Form2: the low times in a read-only text of the window's own colours, and Close.
struct LowTimesLayout {
  BoxArea Box{0, 0, 273, 220};
  BoxArea Lines{8, 8, 257, 161};
  BoxArea Close{88, 176, 89, 33};
  Rgb Ground = clTeal;  // the window's and the text's ground
  Rgb Text = clSilver;
};
inline constexpr LowTimesLayout kLowTimesLayout{};

// DeckForm: a bevel around the file's caption, its name's field and Browse; OK and Cancel below.
struct DeckLayout {
  BoxArea Box{0, 0, 317, 137};
  BoxArea Bevel{8, 8, 300, 89};
  BoxArea FileCaption{16, 36, 79, 13};  // its type condensed until the caption fits
  BoxArea FileName{96, 32, 201, 20};
  BoxArea Browse{224, 56, 73, 25};
  BoxArea Ok{80, 100, 77, 27};
  BoxArea Cancel{164, 100, 77, 27};
};
inline constexpr DeckLayout kDeckLayout{};

}  // namespace tarvine::inline core
