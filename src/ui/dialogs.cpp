// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/app_names.h"

namespace tarvine::ui {
namespace {

QMessageBox::Icon ToQt(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Error:
      return QMessageBox::Critical;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

constexpr int kMaxInputLength = 255;

// Without a window manager nothing hands the keyboard back when a box closes, so the window that
// was active before the box takes it back itself; with one this changes nothing.
class GiveBackActivation {
 public:
  GiveBackActivation() : before_(QApplication::activeWindow()) {}
  GiveBackActivation(const GiveBackActivation&) = delete;
  GiveBackActivation& operator=(const GiveBackActivation&) = delete;
  ~GiveBackActivation() {
    if (before_ && before_->isVisible()) before_->activateWindow();
  }

 private:
  QPointer<QWidget> before_;
};

}  // namespace

void QtDialogs::Message(const QString& caption, const QString& text) {
  const GiveBackActivation giveBack;
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner_);
  box.exec();
}

bool QtDialogs::Confirm(const QString& caption, const QString& text, BoxIcon icon) {
  const GiveBackActivation giveBack;
  QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok | QMessageBox::Cancel, owner_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
  return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtDialogs::Input(const QString& caption, const QString& prompt,
                                        const QString& defaultText) {
  const GiveBackActivation giveBack;
  QInputDialog box(owner_);
  box.setWindowTitle(caption);
  box.setLabelText(prompt);
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(defaultText.left(kMaxInputLength));
  if (auto* field = box.findChild<QLineEdit*>()) {
    field->setMaxLength(kMaxInputLength);
    field->selectAll();
  }
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

QString QtDialogs::OpenFile(const FileOpenRequest& request) {
  const GiveBackActivation giveBack;
  QFileDialog box(owner_, request.caption, QString(), request.filter);
  box.setFileMode(QFileDialog::ExistingFile);
  box.setAcceptMode(QFileDialog::AcceptOpen);
  box.selectFile(request.initialName);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  return box.selectedFiles().constFirst();
}

void QtDialogs::Error(const QString& text) {
  const GiveBackActivation giveBack;
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, owner_);
  box.exec();
}

void QtDialogs::ShowModal(QDialog& window) {
  const GiveBackActivation giveBack;
  window.exec();
}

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
  shown.push_back({Kind::Error, kApplicationTitle, text, {}, BoxIcon::Error});
}

void ScriptedDialogs::ShowModal(QDialog& window) {
  shown.push_back({Kind::Modal, window.windowTitle(), window.objectName(), {}, BoxIcon::None});
  window.show();
  if (whileModal) whileModal(window);
  if (window.isVisible()) window.hide();
}

}  // namespace tarvine::ui
