// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cards/cheat_list.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

#include "core/rules/cheat.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {

QPalette ButtonFacePalette(QPalette palette) {
  const QColor face = palette.color(QPalette::Button);
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Base, face);
  return palette;
}

CheatListBox::CheatListBox(std::span<const std::string_view> items, QWidget* parent)
    : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  // The rank list is a pixel short of "Queen" in the system font: clipping the last letter's
  // bearing beats eliding the word.
  setTextElideMode(Qt::ElideNone);
  setPalette(ButtonFacePalette(palette()));
  viewport()->setMouseTracking(true);
  for (const std::string_view text : items) {
    auto* item = new QListWidgetItem(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), this);
    item->setSizeHint(QSize(0, CheatItemHeight));
  }
}

// Asked at every move of the pointer, mostly with nothing chosen in a list that has nothing
// selected, which the selection model tells without listing the selected items.
void CheatListBox::ShowSelection(int index) {
  if (index < 0 && !selectionModel()->hasSelection()) return;
  if (index == SelectedIndex()) return;
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::Clear);
  }
}

int CheatListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? -1 : row(chosen.constFirst());
}

void CheatListBox::mousePressEvent(QMouseEvent* event) {
  emit Pressed(event->button(), PointerAt(*this, *event));
}

void CheatListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  emit DoublePressed(event->button(), PointerAt(*this, *event));
}

void CheatListBox::mouseMoveEvent(QMouseEvent* event) {
  emit Moved(event->modifiers(), PointerAt(*this, *event));
}

void CheatListBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace tarvine::ui
