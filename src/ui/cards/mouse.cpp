// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse play: presses and releases pick up and drop through the rules; moves carry the image.

#include <QAction>
#include <QPushButton>

#include "core/layout/pointer.h"
#include "core/rules/movers.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {

void TForm1::GetPileCoordinates(std::int16_t& column, std::int16_t& row) const {
  const QPoint at = CoveringPixel(Client->mapFromGlobal(PointerGlobal()));
  core::GetPileCoordinates(at.x(), at.y(), Client->width(), game.ReserveCount,
                           game.Window.TempPicVisible, column, row);
}

void TForm1::FormMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                           int y) {
  HideCheatLists();
  if (button != Qt::LeftButton) {
    CheatMouseDown(button, shift, x, y);
    return;
  }
  if (!DragCards->isChecked()) return;
  std::int16_t column = 0;
  std::int16_t row = 0;
  GetPileCoordinates(column, row);
  PickCard(game, *this, column, row, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  MirrorState();
}

void TForm1::FormMouseUp(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton) return;
  std::int16_t column = 0;
  std::int16_t row = 0;
  GetPileCoordinates(column, row);
  if (game.Window.TempPicVisible) {
    PlaceCard(game, *this, column, row);
  } else if (!DragCards->isChecked()) {
    PickCard(game, *this, column, row, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  }
  MirrorState();
}

void TForm1::FormMouseMove(QObject* sender, Qt::KeyboardModifiers, int x, int y) {
  SenderOrigin origin;
  if (sender == DealButton) {
    origin = {static_cast<std::int16_t>(DealButton->x()),
              static_cast<std::int16_t>(DealButton->y())};
  }
  core::FormMouseMove(game.Window, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      origin);
  MirrorState();
}

void TForm1::TempPicMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  core::TempPicMouseMove(game.Window, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  MirrorState();
}

}  // namespace tarvine::ui
