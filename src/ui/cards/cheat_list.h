// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list box of cheat mode: items 16 pixels high, no frame, no scrolling, never the focus. It
// keeps no selection of its own: the window shows the one the cheat state holds, and hears of
// the mouse through the signals, in the list's own coordinates.

#include <QListWidget>
#include <span>
#include <string_view>

namespace tarvine::ui {

// The lists and their panels are flat, in the colour of button faces.
QPalette ButtonFacePalette(QPalette palette);

class CheatListBox : public QListWidget {
  Q_OBJECT

 public:
  CheatListBox(std::span<const std::string_view> items, QWidget* parent);

  // Selects item `index`, or nothing for -1.
  void ShowSelection(int index);
  // The selected item, -1 for none.
  int SelectedIndex() const;

 signals:
  void Pressed(Qt::MouseButton button, QPoint at);
  void DoublePressed(Qt::MouseButton button, QPoint at);
  void Moved(Qt::KeyboardModifiers shift, QPoint at);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tarvine::ui
