// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_table.h"

#include "core/faces.h"
#include "core/table.h"

namespace tarvine::testing {

// Draws the card table pixel by pixel into Base. UpdatePile clears one pile's area and repaints it
// from the game state, ArenaUpdate does so for the grid and the reserve, and Resize replaces Base
// with the table part wiped, so a repaint has to follow it. Rectangle and Draw send their pixels
// through Plot, which drops those outside clip_. Rectangle fills with brush_, which is white until
// Resize makes it green, so piles get a green ground only after a Resize.
void PlainTable::Rectangle(Rect r, Rgb pen, PenMode mode) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const bool frame = y == r.top || y == r.bottom - 1 || x == r.left || x == r.right - 1;
      Rgb colour = frame ? pen : brush_;
      // Applying NotXor twice with the same colour restores the old pixel; black inverts it and
      // white leaves it as it is.
      if (mode == PenMode::NotXor) {
        const Rgb old = Base.Pixel(x, y);
        colour = {static_cast<std::uint8_t>(~(old.r ^ colour.r)),
                  static_cast<std::uint8_t>(~(old.g ^ colour.g)),
                  static_cast<std::uint8_t>(~(old.b ^ colour.b))};
      }
      Plot(x, y, colour);
    }
  }
}

void PlainTable::Plot(int x, int y, Rgb colour) {
  if (x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom) {
    Base.SetPixel(x, y, colour);
  }
}

void PlainTable::Draw(int x, int y, const Bitmap& picture) {
  for (int py = 0; py < picture.Height(); ++py) {
    for (int px = 0; px < picture.Width(); ++px) Plot(x + px, y + py, picture.Pixel(px, py));
  }
}

void PlainTable::DrawFace(int x, int y, const Game& game, CardRef card) {
  Draw(x, y, GetBitmap(art_, game.Card(card)));
}

void PlainTable::UpdatePile(const Game& game, std::int16_t col, std::int16_t row) {
  const int cw = Base.Width();
  if (col >= 5) {
    const int left = geometry::ReserveLeft(cw);
    Rectangle({left, 2, cw - 9, 352}, clGreen, PenMode::Copy);
    for (int i = 1; i <= game.ReserveCount; ++i) {
      DrawFace(left, geometry::ReserveCardTop(i), game, game.Deck[i]);
    }
    if (game.Window.TempPicVisible && game.SourceCol == 5) {
      // This is the position just after the carried run. Source row 3 with two cards gives 5, so
      // the marked area runs from 38 to 74; if the reserve has just 4 cards, the run includes the
      // last one and the area reaches down to 136.
      const std::int32_t end = game.SourceRow + game.MoveCount;
      const std::int32_t bottom =
          end > game.ReserveCount ? 18 * (end - 1) + 64 : 18 * (end - 1) + 2;
      Rectangle({left, 18 * game.SourceRow - 16, cw - 10, static_cast<int>(bottom)}, clGreen,
                PenMode::NotXor);
    }
    return;
  }
  if (col < 1 || row < 1 || row > 4) return;
  const int x0 = geometry::PileLeft(cw, col);
  const int y0 = geometry::PileTop(row);
  const TPile& pile = game.Pile(col, row);
  // The cell; in the bottom row also the row below it, which a run of twelve cards or more
  // reaches. Nothing of the pile is drawn outside.
  clip_ = {x0, y0, x0 + 74, y0 + (row < 4 ? 85 : 86)};
  Rectangle(clip_, clGreen, PenMode::Copy);
  const Rect outline{x0, y0, x0 + 69, y0 + 80};
  if (pile.Empty) {
    if (pile.Outlined) Rectangle(outline, clBlack, PenMode::Copy);
  } else if (pile.IsStack && pile.StackIndex == 6) {
    Rectangle(outline, clBlack, PenMode::Copy);
    if (pile.FaceUp) {
      DrawFace(x0, y0, game, pile.StackCards[6]);
    } else {
      Draw(x0, y0, art_.FaceImage);
    }
  } else if (pile.IsStack) {
    // Integer division lets neighbours share an offset: slots 6, 5, 4 and 3 are drawn at 0, 1, 1
    // and 2.
    for (int i = 6; i >= pile.StackIndex; --i) Draw(x0 + 3 - i / 2, y0 + 3 - i / 2, art_.FaceImage);
    if (pile.FaceUp) DrawFace(x0 + 13, y0, game, pile.StackCards[pile.StackIndex]);
  } else {
    DrawFace(x0, y0, game, pile.BottomCard);
    const int topRank = game.Card(pile.TopCard).Rank;
    const int bottomRank = game.Card(pile.BottomCard).Rank;
    if (topRank != bottomRank) {
      // For 5 to 7 the top card is drawn three times, at 13, 14 and 14 to the right and 0, 1 and 1
      // down. Twelve cards reach 6 down.
      for (int i = 1; i <= topRank - bottomRank + 1; ++i) {
        DrawFace(x0 + 13 + i / 2, y0 + i / 2, game, pile.TopCard);
      }
    }
  }
  // The reserve branch sets no clip, so one left behind here would cut off its cards.
  clip_ = kEverywhere;
}

void PlainTable::ArenaUpdate(const Game& game) {
  for (std::int16_t col = 1; col <= 4; ++col) {
    for (std::int16_t row = 1; row <= 4; ++row) UpdatePile(game, col, row);
  }
  UpdatePile(game, 5, 1);
}

void PlainTable::Resize(int clientWidth, int clientHeight, int tableHeight) {
  Bitmap resized(clientWidth, clientHeight, clWhite);
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      // Above tableHeight everything turns green; below it old pixels stay and newly gained area
      // is white.
      const bool kept = x < Base.Width() && y < Base.Height();
      resized.SetPixel(x, y, y < tableHeight ? clGreen : kept ? Base.Pixel(x, y) : clWhite);
    }
  }
  Base = resized;
  brush_ = clGreen;
}

}  // namespace tarvine::testing
