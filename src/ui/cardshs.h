// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QPushButton;
class QTextEdit;

namespace tarvine::ui {

// "Low Times": the ten lowest winning times, listed afresh every time the window is shown.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  using LinesSource = std::function<QStringList()>;
  explicit TForm2(LinesSource lines, QWidget* parent = nullptr);

  // Each part's comment gives its name in the game's own terms, which is its objectName and the
  // name its handlers are called after.
  QTextEdit* lowTimesText;   // Memo1
  QPushButton* closeButton;  // Button1

  // The lines the list shows now.
  QStringList Lines() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void Button1Click();

  LinesSource lines_;
};

}  // namespace tarvine::ui
