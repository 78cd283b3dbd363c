// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deckedit.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/files/cardback.h"
#include "core/session/texts.h"
#include "ui/fonts.h"
#include "ui/standard_icon.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// The desktop's bold type runs wider than the label's width was made for; rather than let the
// edit field beside it cover the colon, the label's type is condensed until the caption fits.
void FitTextToWidth(QLabel& label) {
  QFont font = label.font();
  const auto needed = [&] { return QFontMetrics(font).horizontalAdvance(label.text()); };
  // Hinting keeps the advance from shrinking in proportion, so the first guess may not do.
  for (int stretch = QFont::Unstretched * label.width() / std::max(1, needed());
       needed() > label.width() && stretch >= QFont::UltraCondensed; --stretch) {
    font.setStretch(stretch);
  }
  label.setFont(font);
}

}  // namespace

TDeckForm::TDeckForm(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      ODlg{ToQString(kOpenCaption),
           ToQString(kBitmapFilesName) + QStringLiteral(" (") + ToQString(kBitmapFilesPattern) +
               QLatin1Char(')'),
           ToQString(kBitmapFilesPattern)},
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("DeckForm"));
  setWindowTitle(ToQString(kDeckCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogLabelFont());
  setFixedSize(317, 137);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(8, 8, 300, 89);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  Label1 = new QLabel(ToQString(kDeckFileLabel), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 36, 79, 13);
  FitTextToWidth(*Label1);

  OKBtn =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), ToQString(kOkCaption), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(80, 100, 77, 27);
  OKBtn->setDefault(true);
  // Whatever the handler decided, OK closes the dialog.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    OKBtnClick();
    if (isVisible()) accept();
  });

  CancelBtn = new QPushButton(DeferredStandardIcon(QStyle::SP_DialogCancelButton),
                              ToQString(kDeckCancel), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(164, 100, 77, 27);
  connect(CancelBtn, &QPushButton::clicked, this, &TDeckForm::CancelBtnClick);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(96, 32, 201, 20);
  // The caption beside the field names it to assistive tools.
  Label1->setBuddy(Edit1);

  Button1 = new QPushButton(ToQString(kDeckBrowse), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(224, 56, 73, 25);
  connect(Button1, &QPushButton::clicked, this, &TDeckForm::Button1Click);
}

void TDeckForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKBtn->setFocus();
}

void TDeckForm::Button1Click() {
  const QString chosen = dialogs_.OpenFile(ODlg);
  if (chosen.isEmpty()) return;
  ODlg.initialName = chosen;
  Edit1->setText(chosen);
}

void TDeckForm::OKBtnClick() {
  const QString s = Edit1->text();
  if (!QFileInfo(s).isFile()) return;
  const std::string name = QFile::encodeName(s).toStdString();
  if (!EndsInBmp(name)) return;
  Choice.DeckBackFile = name;
  Choice.DeckBackChosen = true;
  accept();
}

void TDeckForm::CancelBtnClick() { reject(); }

}  // namespace tarvine::ui
