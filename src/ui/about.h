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

  // Each part's comment gives its name in the game's own terms, which is its objectName and the
  // name its handlers are called after.
  QFrame* contentPanel;   // Panel1
  QLabel* programIcon;    // ProgramIcon
  QLabel* productName;    // ProductName
  QLabel* version;        // Version
  QLabel* makers;         // Makers
  QLabel* comments;       // Comments
  QPushButton* okButton;  // OKButton
};

}  // namespace tarvine::ui
