// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui/scripted_dialogs.h"

#include <QDialog>

#include "core/session/texts.h"
#include "ui/texts.h"

namespace tarvine::ui {

// Logs each request in `shown` and answers it at once. Confirm, Input and OpenFile each take the
// front answer off their own queue, so answers must be queued in the order the boxes come up.
// Logging comes first, so a request that finds its queue empty is still on record.
void ScriptedDialogs::Message(const QString& caption, const QString& text) {
  shown.push_back({Kind::Message, caption, text, {}, BoxIcon::None});
}

bool ScriptedDialogs::Confirm(const QString& caption, const QString& text, BoxIcon icon) {
  shown.push_back({Kind::Confirm, caption, text, {}, icon});
  if (confirmAnswers.empty()) return false;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::Input(const QString& caption, const QString& prompt,
                                              const QString& defaultText) {
  shown.push_back({Kind::Input, caption, prompt, defaultText, BoxIcon::None});
  if (inputAnswers.empty()) return std::nullopt;
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  // A queued nullopt stays a cancel; a queued text is cut to the input box's limit.
  if (answer) answer = answer->left(kMaxInputLength);
  return answer;
}

QString ScriptedDialogs::OpenFile(const FileOpenRequest& request) {
  shown.push_back(
      {Kind::OpenFile, request.caption, request.filter, request.initialName, BoxIcon::None});
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

void ScriptedDialogs::Error(const QString& text) {
  shown.push_back({Kind::Error, ToQString(kApplicationTitle), text, {}, BoxIcon::Error});
}

void ScriptedDialogs::ShowModal(QDialog& window) {
  shown.push_back({Kind::Modal, window.windowTitle(), window.objectName(), {}, BoxIcon::None});
  window.show();
  // Runs inside this call, with no event loop, so the caller goes on only after the callback
  // returns.
  if (whileModal) whileModal(window);
  if (window.isVisible()) window.hide();
}

}  // namespace tarvine::ui
