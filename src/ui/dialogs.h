// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The boxes the windows ask and tell the player through. One small service: the Qt boxes for the
// player here, and a scripted stand-in for tests (support/ui/scripted_dialogs.h) that answers
// without a person and without nested event loops.

#include <QString>
#include <optional>

#include "core/session/boxes.h"

class QDialog;
class QWidget;

namespace tarvine::ui {

struct FileOpenRequest {
  QString caption;
  QString filter;       // Qt form: "Bitmap files (*.bmp)"
  QString initialName;  // a name or a pattern, relative to the current directory
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The plain box: the text and one OK button, no icon.
  virtual void Message(const QString& caption, const QString& text) = 0;
  // The text with OK and Cancel; true when OK was pressed.
  virtual bool Confirm(const QString& caption, const QString& text, BoxIcon icon) = 0;
  // A one-line field of at most 255 characters, filled with defaultText and all of it selected.
  // OK gives the edited text (possibly empty); Cancel or closing the box gives nothing.
  virtual std::optional<QString> Input(const QString& caption, const QString& prompt,
                                       const QString& defaultText) = 0;
  // An existing file chosen by the player; empty when the choice was cancelled.
  virtual QString OpenFile(const FileOpenRequest& request) = 0;
  // The standard error box with one OK button.
  virtual void Error(const QString& text) = 0;
  // Shows one of the program's own windows modally; returns once it is closed.
  virtual void ShowModal(QDialog& window) = 0;
};

// The real boxes, modal to the application, so they take the activation from the main window.
class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Message(const QString& caption, const QString& text) override;
  bool Confirm(const QString& caption, const QString& text, BoxIcon icon) override;
  std::optional<QString> Input(const QString& caption, const QString& prompt,
                               const QString& defaultText) override;
  QString OpenFile(const FileOpenRequest& request) override;
  void Error(const QString& text) override;
  void ShowModal(QDialog& window) override;

 private:
  QWidget* owner_;
};

}  // namespace tarvine::ui
