// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deckedit.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/session/texts.h"
#include "ui/bitmap_image.h"
#include "ui/fonts.h"
#include "ui/standard_icon.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// The desktop's bold type runs wider than the label's width was made for; rather than let the
// edit field beside it cover the colon, the label's type is condensed until the caption fits.
void FitTextToWidth(QLabel& label) {
  QFont font = label.font();
  // Captures the font by reference, so each call measures the stretch the loop has just set.
  const auto needed = [&] { return QFontMetrics(font).horizontalAdvance(label.text()); };
  // Hinting keeps the advance from shrinking in proportion, so the first guess may not do.
  for (int stretch = QFont::Unstretched * label.width() / std::max(1, needed());
       needed() > label.width() && stretch >= QFont::UltraCondensed; --stretch) {
    // With a label 79 wide and a caption needing 90, the first stretch is 100 * 79 / 90 = 87;
    // while the caption is still too wide, 86, 85 and so on follow, down to UltraCondensed at the
    // least. A caption that fits from the start never enters the loop and keeps its font.
    font.setStretch(stretch);
  }
  label.setFont(font);
}

}  // namespace

TDeckForm::TDeckForm(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      openRequest{ToQString(kOpenCaption),
                  ToQString(kBitmapFilesName) + QStringLiteral(" (") +
                      ToQString(kBitmapFilesPattern) + QLatin1Char(')'),
                  ToQString(kBitmapFilesPattern)},
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("DeckForm"));
  setWindowTitle(ToQString(kDeckCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogLabelFont());
  const DeckLayout& layout = kDeckLayout;
  setFixedSize(layout.Box.Width, layout.Box.Height);

  bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setGeometry(ToQRect(layout.Bevel));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

  fileCaption = new QLabel(ToQString(kDeckFileLabel), this);
  fileCaption->setObjectName(QStringLiteral("Label1"));
  fileCaption->setGeometry(ToQRect(layout.FileCaption));
  FitTextToWidth(*fileCaption);

  okButton =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), ToQString(kOkCaption), this);
  okButton->setObjectName(QStringLiteral("OKBtn"));
  okButton->setGeometry(ToQRect(layout.Ok));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &TDeckForm::OKBtnClick);

  cancelButton = new QPushButton(DeferredStandardIcon(QStyle::SP_DialogCancelButton),
                                 ToQString(kDeckCancel), this);
  cancelButton->setObjectName(QStringLiteral("CancelBtn"));
  cancelButton->setGeometry(ToQRect(layout.Cancel));
  connect(cancelButton, &QPushButton::clicked, this, &TDeckForm::CancelBtnClick);

  fileNameEdit = new QLineEdit(this);
  fileNameEdit->setObjectName(QStringLiteral("Edit1"));
  fileNameEdit->setGeometry(ToQRect(layout.FileName));
  // The caption beside the field names it to assistive tools.
  fileCaption->setBuddy(fileNameEdit);

  browseButton = new QPushButton(ToQString(kDeckBrowse), this);
  browseButton->setObjectName(QStringLiteral("Button1"));
  browseButton->setGeometry(ToQRect(layout.Browse));
  connect(browseButton, &QPushButton::clicked, this, &TDeckForm::Button1Click);
}

void TDeckForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  okButton->setFocus();
}

void TDeckForm::Button1Click() {
  const QString chosen = dialogs_.OpenFile(openRequest);
  if (chosen.isEmpty()) return;
  openRequest.initialName = chosen;
  fileNameEdit->setText(chosen);
}

// OK closes the dialog with the name typed; the session decides whether it is chosen.
void TDeckForm::OKBtnClick() {
  Choice.DeckBackFile = QFile::encodeName(fileNameEdit->text()).toStdString();
  Choice.DeckBackChosen = true;
  accept();
}

// Choice is left alone, and so is the text in Edit1.
void TDeckForm::CancelBtnClick() { reject(); }

}  // namespace tarvine::ui
