// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/pixels/canvas.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tarvine::ui {

// "About Tarvine": the program's icon, name, version and makers.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(const Bitmap& icon, QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Makers;
  QLabel* Comments;
  QPushButton* OKButton;
};

}  // namespace tarvine::ui
