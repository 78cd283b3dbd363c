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

#include "core/session/texts.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// Asks the user through Qt's modal boxes and hands the answers back as plain values. The box
// methods build their box on the stack with owner_ as parent and block in exec until it closes,
// while ShowModal runs a window that stays the caller's. A GiveBackActivation is declared ahead of
// the box in each, so it is destroyed after it and activation returns once the box is gone.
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

// Without a window manager nothing hands the keyboard back when a box closes, so the window that
// was active before the box takes it back itself; with one this changes nothing.
class GiveBackActivation {
 public:
  GiveBackActivation() : before_(QApplication::activeWindow()) {}
  GiveBackActivation(const GiveBackActivation&) = delete;
  GiveBackActivation& operator=(const GiveBackActivation&) = delete;
  ~GiveBackActivation() {
    // The guarded pointer turns null if the window was deleted while the box was open, and it
    // starts null if no window was active. A window hidden meanwhile is not activated.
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
  // Only the captions change; the buttons keep their standard codes, which the result is compared
  // with below.
  box.button(QMessageBox::Ok)->setText(ToQString(kOkCaption));
  box.button(QMessageBox::Cancel)->setText(ToQString(kCancelCaption));
  // Escape or closing the box counts as Cancel, so it gives false.
  return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtDialogs::Input(const QString& caption, const QString& prompt,
                                        const QString& defaultText) {
  const GiveBackActivation giveBack;
  QInputDialog box(owner_);
  box.setWindowTitle(caption);
  box.setLabelText(prompt);
  box.setInputMode(QInputDialog::TextInput);
  auto* field = box.findChild<QLineEdit*>();
  field->setMaxLength(kMaxInputLength);
  // The suggested text goes in once the field has the focus and that has been told: put in
  // before, its events reach a screen reader ahead of the box's coming, and Orca, if the key that
  // closed the last box is let go after this one came, takes them for the focus and reads the
  // field's text in place of the box and its question.
  const QString suggested = defaultText.left(kMaxInputLength);
  QObject::connect(qApp, &QApplication::focusChanged, &box,
                   [field, suggested, filled = false](QWidget*, QWidget* now) mutable {
                     if (now != field || filled) return;
                     filled = true;
                     QMetaObject::invokeMethod(
                         field,
                         [field, suggested] {
                           field->setText(suggested);
                           field->selectAll();
                         },
                         Qt::QueuedConnection);
                   });
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

QString QtDialogs::OpenFile(const FileOpenRequest& request) {
  const GiveBackActivation giveBack;
  QFileDialog box(owner_, request.caption, QString(), request.filter);
  box.setFileMode(QFileDialog::ExistingFile);
  box.setAcceptMode(QFileDialog::AcceptOpen);
  box.selectFile(request.initialName);
  // Cancelling gives an empty string, the value TDeckForm::Button1Click tests for.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  return box.selectedFiles().constFirst();
}

void QtDialogs::Error(const QString& text) {
  const GiveBackActivation giveBack;
  QMessageBox box(QMessageBox::Critical, ToQString(kApplicationTitle), text, QMessageBox::Ok,
                  owner_);
  box.exec();
}

void QtDialogs::ShowModal(QDialog& window) {
  const GiveBackActivation giveBack;
  window.exec();
}

}  // namespace tarvine::ui
