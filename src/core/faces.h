// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Card faces composed at run time from the built-in pieces.

#include "core/art.h"
#include "core/canvas.h"
#include "core/model.h"

namespace tarvine {

// Composes the face of the card into art.BuildImage and returns it; the next call overwrites it.
const Bitmap& GetBitmap(Art& art, TCard card);

// The size of every face, that of BlankImage.
constexpr int kFaceWidth = 55;
constexpr int kFaceHeight = 80;

// GetBitmap for the pixels inside `within` (face coordinates) alone, for a drawing that shows
// no others; the rest of art.BuildImage keeps what the last composition left there.
const Bitmap& ComposeFace(Art& art, TCard card, Rect within);

// Copies cell k (1 to 7) of AsianGirls onto Queens cell 2, the Queen of Hearts.
void PortraitSwap(Art& art, int k);

// TempPic's picture for a carried run: one face (55 x 80) when the two cards share a rank,
// else bottom at (0, 0) and top at (14, 0) on a 69 x 80 picture.
void ComposeCarriedImage(Art& art, Bitmap& tempPic, TCard bottom, TCard top);

}  // namespace tarvine
