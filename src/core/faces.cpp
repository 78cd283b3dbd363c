// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/faces.h"

#include <array>
#include <span>

namespace tarvine {

namespace {

// Builds card faces from a blank card, suit pictures, numerals, and either pips or a centre
// picture. All faces go through ComposeFace into the one shared art.BuildImage, so a caller must
// use or copy a result before asking for the next. PortraitSwap changes a picture that later
// compositions read.
struct Point {
  int x;
  int y;
};

// Top-left corners of the pips of ranks 2 to 10, in drawing order.
constexpr std::array<Point, 2> kPips2{{{22, 10}, {22, 55}}};
constexpr std::array<Point, 3> kPips3{{{22, 10}, {22, 32}, {22, 55}}};
constexpr std::array<Point, 4> kPips4{{{10, 10}, {10, 55}, {34, 10}, {34, 55}}};
constexpr std::array<Point, 5> kPips5{{{10, 10}, {10, 55}, {34, 10}, {34, 55}, {22, 32}}};
constexpr std::array<Point, 6> kPips6{{{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}}};
constexpr std::array<Point, 7> kPips7{
    {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}, {22, 21}}};
constexpr std::array<Point, 8> kPips8{
    {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 32}, {34, 32}, {22, 21}, {22, 44}}};
constexpr std::array<Point, 9> kPips9{
    {{10, 10}, {10, 55}, {34, 10}, {34, 55}, {10, 25}, {10, 40}, {34, 25}, {34, 40}, {22, 32}}};
constexpr std::array<Point, 10> kPips10{{{10, 10},
                                         {10, 55},
                                         {34, 10},
                                         {34, 55},
                                         {10, 25},
                                         {10, 40},
                                         {34, 25},
                                         {34, 40},
                                         {22, 17},
                                         {22, 47}}};

// A rank without pips gives an empty span, so a loop over it draws nothing.
std::span<const Point> PipsOf(int rank) {
  switch (rank) {
    case 2:
      return kPips2;
    case 3:
      return kPips3;
    case 4:
      return kPips4;
    case 5:
      return kPips5;
    case 6:
      return kPips6;
    case 7:
      return kPips7;
    case 8:
      return kPips8;
    case 9:
      return kPips9;
    case 10:
      return kPips10;
    default:
      return {};
  }
}

constexpr int kCellWidth = 35;
constexpr int kCellHeight = 60;
constexpr Rect kCentre{10, 10, 45, 70};

// Cells count from 1 and lie side by side: cell 2 spans columns 35 to 70. Their 35 x 60 size is
// that of kCentre.
Rect PictureCell(int cell) {
  return {kCellWidth * cell - kCellWidth, 0, kCellWidth * cell, kCellHeight};
}

// A null result tells ComposeFace to draw pips instead.
const Bitmap* CentrePicture(const Art& art, int rank) {
  switch (rank) {
    case 1:
      return &art.Aces;
    case 11:
      return &art.Jacks;
    case 12:
      return &art.Queens;
    case 13:
      return &art.Kings;
    default:
      return nullptr;
  }
}

}  // namespace

const Bitmap& GetBitmap(Art& art, TCard card) { return ComposeFace(art, card, kEverywhere); }

const Bitmap& ComposeFace(Art& art, TCard card, Rect within) {
  const int suit = card.Suit;
  const int rank = card.Rank;

  const Rect blank{0, 0, art.BlankImage.Width(), art.BlankImage.Height()};
  Canvas build(art.BuildImage);
  build.clipRect = within;
  // A full copy is used when the whole face is wanted, as GetBitmap always does, or when
  // BuildImage does not yet have the blank's size. Otherwise only the pixels inside within are
  // reset.
  if (Intersection(within, blank) == blank || art.BuildImage.Width() != blank.right ||
      art.BuildImage.Height() != blank.bottom) {
    art.BuildImage = art.BlankImage;
  } else {
    build.Draw(0, 0, art.BlankImage);
  }

  // SuitPic is scratch space refilled on every call, and the pips below are drawn from it. Suit 3
  // takes columns 22 to 33 of SuitMap.
  Canvas(art.SuitPic).CopyRect({0, 0, 11, 15}, art.SuitMap, {11 * suit - 11, 0, 11 * suit, 15});

  build.Draw(1, 14, art.SuitImages[suit]);
  build.Draw(46, 55, art.SuitImages[suit]);

  if (const Bitmap* picture = CentrePicture(art, rank)) {
    build.CopyRect(kCentre, *picture, PictureCell(suit));
  } else {
    for (const Point pip : PipsOf(rank)) build.Draw(pip.x, pip.y, art.SuitPic);
  }

  // Suits 1 and 3 use the upper row of numerals, the others the lower. Rank 10 takes columns 63 to
  // 70.
  const int row = (suit == 1 || suit == 3) ? 0 : 11;
  const Rect numeral{7 * rank - 7, row, 7 * rank, row + 11};
  build.CopyRect({2, 2, 9, 13}, art.NumPic, numeral);
  build.CopyRect({46, 65, 53, 76}, art.NumPic, numeral);

  return art.BuildImage;
}

// The former cell is overwritten, not kept; faces composed before the call do not change.
void PortraitSwap(Art& art, int k) {
  Canvas(art.Queens).CopyRect(PictureCell(2), art.AsianGirls, PictureCell(k));
}

void ComposeCarriedImage(Art& art, Bitmap& tempPic, TCard bottom, TCard top) {
  if (bottom.Rank == top.Rank) {
    // Assignment copies the pixels, so later compositions leave tempPic alone.
    tempPic = GetBitmap(art, top);
    return;
  }
  tempPic.SetSize(69, 80);
  Canvas carried(tempPic);
  // Each face must be drawn before the next GetBitmap overwrites it. Together they cover all 69
  // columns, so nothing of the old tempPic shows.
  carried.Draw(0, 0, GetBitmap(art, bottom));
  carried.Draw(14, 0, GetBitmap(art, top));
}

}  // namespace tarvine
