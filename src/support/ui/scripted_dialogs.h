// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The boxes answered by a script: tests show dialogs without a person and without nested event
// loops.

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/dialogs.h"

namespace tarvine::ui {

// Records every box it is asked to show and answers from the queues a test fills. With an empty
// queue a confirmation is cancelled, an input box cancelled and a file choice cancelled.
class ScriptedDialogs final : public Dialogs {
 public:
  enum class Kind { Message, Confirm, Input, OpenFile, Error, Modal };
  struct Shown {
    Kind kind;
    QString caption;
    QString text;         // the message, the prompt, or the window's objectName
    QString defaultText;  // the input box's default, or the file dialog's initial name
    BoxIcon icon = BoxIcon::None;
  };

  std::vector<Shown> shown;
  std::deque<bool> confirmAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<QString> fileAnswers;
  // Runs while a modal window is shown (after its show event); the window is hidden afterwards
  // unless it was closed already.
  std::function<void(QDialog&)> whileModal;

  void Message(const QString& caption, const QString& text) override;
  bool Confirm(const QString& caption, const QString& text, BoxIcon icon) override;
  std::optional<QString> Input(const QString& caption, const QString& prompt,
                               const QString& defaultText) override;
  QString OpenFile(const FileOpenRequest& request) override;
  void Error(const QString& text) override;
  void ShowModal(QDialog& window) override;
};

}  // namespace tarvine::ui
