// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TDeckForm, "Select Deck Back": the name of the bitmap file for the card backs, typed or browsed.

#include <QDialog>
#include <string>

#include "ui/dialogs.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvine::ui {

// The dialog's answer: whether the last opening ended with OK, and the name typed then, as the
// system names the file.
struct DeckBackChoice {
  std::string DeckBackFile;
  bool DeckBackChosen = false;
};

class TDeckForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDeckForm(Dialogs& dialogs, QWidget* parent = nullptr);

  // What the last opening ended with.
  DeckBackChoice Choice;

  // Each part's comment gives its name in the game's own terms, which is its objectName and the
  // name its handlers are called after.
  QFrame* bevel;              // Bevel1
  QLabel* fileCaption;        // Label1
  QPushButton* okButton;      // OKBtn
  QPushButton* cancelButton;  // CancelBtn
  QLineEdit* fileNameEdit;    // Edit1
  QPushButton* browseButton;  // Button1
  // The file-open dialog's settings; its initial name becomes the last name confirmed in it.
  FileOpenRequest openRequest;

  void Button1Click();
  void OKBtnClick();
  void CancelBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Dialogs& dialogs_;
};

}  // namespace tarvine::ui
