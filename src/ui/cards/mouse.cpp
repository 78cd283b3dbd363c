// Mouse play: presses and releases pick up and drop through the rules; moves carry the image.

#include <QAction>
#include <QCursor>
#include <QPushButton>

#include "core/pointer.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {
namespace {

// The pointer 26 pixels right of and 40 below the image's corner, flush with the table's edges.
void MoveCarriedImageWithPointer(WindowState& w, int x, int y) {
  const int tableBottom = w.ClientHeight - w.Panel1Height;
  if (y <= 40) {
    w.TempPicTop = 0;
  } else if (y > tableBottom - w.TempPicHeight / 2) {
    w.TempPicTop = static_cast<std::int16_t>(tableBottom - w.TempPicHeight);
  } else {
    w.TempPicTop = static_cast<std::int16_t>(y - 40);
  }
  if (x <= 26) {
    w.TempPicLeft = 0;
  } else if (x > w.ClientWidth - w.TempPicWidth / 2) {
    w.TempPicLeft = static_cast<std::int16_t>(w.ClientWidth - w.TempPicWidth);
  } else {
    w.TempPicLeft = static_cast<std::int16_t>(x - 26);
  }
}

// The image centred on the pointer, one pixel inside the table's edges.
void CentreCarriedImageOnPointer(WindowState& w, int x, int y) {
  const int tableBottom = w.ClientHeight - w.Panel1Height;
  int top = w.TempPicTop + y - w.TempPicHeight / 2;
  int left = w.TempPicLeft + x - w.TempPicWidth / 2;
  if (top > 0 && top + w.TempPicHeight >= tableBottom) top = tableBottom - w.TempPicHeight - 1;
  if (top <= 0) top = 1;
  if (left > 0 && left + w.TempPicWidth >= w.ClientWidth) left = w.ClientWidth - w.TempPicWidth - 1;
  if (left <= 0) left = 1;
  w.TempPicTop = static_cast<std::int16_t>(top);
  w.TempPicLeft = static_cast<std::int16_t>(left);
}

}  // namespace

void TForm1::GetPileCoordinates(std::int16_t& column, std::int16_t& row) const {
  const QPoint at = Client->mapFromGlobal(QCursor::pos());
  tarvine::GetPileCoordinates(at.x(), at.y(), Client->width(), game.ReserveCount,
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
    PickCard(game, *this, column, row, static_cast<std::int16_t>(x),
             static_cast<std::int16_t>(y));
  }
  MirrorState();
}

void TForm1::FormMouseMove(QObject* sender, Qt::KeyboardModifiers, int x, int y) {
  if (!game.Window.TempPicVisible) return;
  if (sender == DealButton) {
    x += DealButton->x();
    y += DealButton->y();
  }
  MoveCarriedImageWithPointer(game.Window, x, y);
  MirrorState();
}

void TForm1::TempPicMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  CentreCarriedImageOnPointer(game.Window, x, y);
  MirrorState();
}

}  // namespace tarvine::ui
