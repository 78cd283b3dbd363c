// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/table.h"

#include "core/faces.h"

namespace tarvine {

namespace {

// What a grid pile's drawing owns: its 74 x 85 cell, which the next row's cell meets below. A run
// of twelve or thirteen cards reaches one pixel lower; in the grid's bottom row, where no cell
// lies below, that row is the pile's too, so that erasing the pile takes it away again.
Rect PileArea(int clientWidth, int col, int row) {
  const int left = geometry::PileLeft(clientWidth, col);
  const int top = geometry::PileTop(row);
  // Rows 1 to 3 end where the next begins: row 1 runs from 5 to 90. In row 4 the integer 13 / 2
  // adds 6, the furthest a run's last face is shifted down.
  const int bottom = row < 4 ? geometry::PileTop(row + 1) : top + kFaceHeight + 13 / 2;
  return {left, top, left + 74, bottom};
}

}  // namespace

// Base is declared before canvas_, so it already exists when the canvas is bound to it.
Table::Table(Art& art) : art_(art), canvas_(Base) {}

void Table::UpdatePile(const Game& game, std::int16_t col, std::int16_t row) {
  // Marking carried reserve cards leaves the pen in NotXor, so each drawing starts by setting Copy
  // again.
  canvas_.penMode = PenMode::Copy;
  const int cw = Base.Width();

  // The reserve is redrawn whole, whatever the row.
  if (col >= 5) {
    const int left = geometry::ReserveLeft(cw);
    layers_.Rectangle({left, 2, cw - 9, 352}, clGreen, canvas_.brushColor);
    for (int i = 1; i <= game.ReserveCount; ++i) {
      layers_.Face(left, geometry::ReserveCardTop(i), game.Card(game.Deck[i]));
    }
    layers_.DrawOnto(canvas_, art_, kEverywhere);
    if (game.Window.TempPicVisible && game.SourceCol == 5) {
      const std::int32_t end = game.SourceRow + game.MoveCount;
      // With five cards in the reserve, carrying two from row 3 gives end 5 and bottom 74, the top
      // of the fifth card, which stays. Carrying three gives end 6 and bottom 154, 80 below the
      // last card's top, since no card covers it.
      const std::int32_t bottom =
          end > game.ReserveCount ? 18 * (end - 1) + 64 : 18 * (end - 1) + 2;
      // NotXor combines with the pixels already there, so the mark must come after the cards are
      // drawn.
      canvas_.penMode = PenMode::NotXor;
      canvas_.penColor = clGreen;
      canvas_.Rectangle({left, 18 * game.SourceRow - 16, cw - 10, static_cast<int>(bottom)});
    }
  } else if (col >= 1 && row >= 1 && row <= 4) {
    const Rect area = PileArea(cw, col, row);
    const int x0 = area.left;
    const int y0 = area.top;
    const TPile& pile = game.Pile(col, row);
    const auto face = [&](CardRef card, int x, int y) { layers_.Face(x, y, game.Card(card)); };
    const auto outline = [&] {
      layers_.Rectangle({x0, y0, x0 + 69, y0 + 80}, clBlack, canvas_.brushColor);
    };

    layers_.Rectangle(area, clGreen, canvas_.brushColor);
    if (pile.Empty) {
      if (pile.Outlined) outline();
    } else if (pile.IsStack && pile.StackIndex == 6) {
      outline();
      if (pile.FaceUp) {
        face(pile.StackCards[6], x0, y0);
      } else {
        layers_.Picture(x0, y0, art_.FaceImage);
      }
    } else if (pile.IsStack) {
      // Backs are laid from 6 down to the current index, shifted by 3 - i / 2: for index 1 the
      // shifts are 0, 1, 1, 2, 2, 3.
      for (int i = 6; i >= pile.StackIndex; --i) {
        layers_.Picture(x0 + 3 - i / 2, y0 + 3 - i / 2, art_.FaceImage);
      }
      if (pile.FaceUp) face(pile.StackCards[pile.StackIndex], x0 + 13, y0);
    } else {
      face(pile.BottomCard, x0, y0);
      const int topRank = game.Card(pile.TopCard).Rank;
      const int bottomRank = game.Card(pile.BottomCard).Rank;
      if (topRank != bottomRank) {
        // A run from rank 5 to rank 8 gives n = 4: the top card's face is laid four times, shifted
        // down by 0, 1, 1 and 2, which shows the run's thickness.
        const int n = topRank - bottomRank + 1;
        for (int i = 1; i <= n; ++i) face(pile.TopCard, x0 + 13 + i / 2, y0 + i / 2);
      }
    }
    layers_.DrawOnto(canvas_, art_, area);
  }

  canvas_.penColor = clBlack;
}

void Table::ArenaUpdate(const Game& game) {
  for (std::int16_t col = 1; col <= 4; ++col) {
    for (std::int16_t row = 1; row <= 4; ++row) UpdatePile(game, col, row);
  }
  UpdatePile(game, 5, 1);
}

void Table::Resize(int clientWidth, int clientHeight, int tableHeight) {
  Base.SetSize(clientWidth, clientHeight);
  // UpdatePile passes this brush colour to its rectangles and never sets it, so the green must
  // stay in place after the resize.
  canvas_.brushColor = clGreen;
  canvas_.FillRect({0, 0, clientWidth, tableHeight});
}

}  // namespace tarvine
