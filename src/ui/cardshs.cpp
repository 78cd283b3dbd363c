// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cardshs.h"

#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "core/session/texts.h"
#include "ui/accessibility.h"
#include "ui/bitmap_image.h"
#include "ui/fonts.h"
#include "ui/texts.h"

namespace tarvine::ui {
TForm2::TForm2(LinesSource lines, QWidget* parent) : QDialog(parent), lines_(std::move(lines)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(ToQString(kLowTimesCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(SystemFont());
  const LowTimesLayout& layout = kLowTimesLayout;
  setFixedSize(layout.Box.Width, layout.Box.Height);
  setAutoFillBackground(true);
  QPalette own = palette();
  own.setColor(QPalette::Window, ToColor(layout.Ground));
  setPalette(own);

  lowTimesText = new QTextEdit(this);
  lowTimesText->setObjectName(QStringLiteral("Memo1"));
  lowTimesText->setGeometry(ToQRect(layout.Lines));
  lowTimesText->setFrameStyle(QFrame::NoFrame);
  lowTimesText->setReadOnly(true);
  // Reached by Tab and read line by line with the arrows, by a screen reader too; no click
  // takes the focus from Close.
  lowTimesText->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  lowTimesText->setFocusPolicy(Qt::TabFocus);
  lowTimesText->setTabChangesFocus(true);
  lowTimesText->setFont(SystemFont());
  lowTimesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lowTimesText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette memo = lowTimesText->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    memo.setColor(group, QPalette::Base, ToColor(layout.Ground));
    memo.setColor(group, QPalette::Text, ToColor(layout.Text));
  }
  lowTimesText->setPalette(memo);

  closeButton = new QPushButton(ToQString(kLowTimesClose), this);
  closeButton->setObjectName(QStringLiteral("Button1"));
  closeButton->setGeometry(ToQRect(layout.Close));
  closeButton->setDefault(true);
  closeButton->setFocus();
  connect(closeButton, &QPushButton::clicked, this, &TForm2::Button1Click);
  DescribeLowTimesWindow(*this);
}

QStringList TForm2::Lines() const {
  QStringList lines;
  for (QTextBlock block = lowTimesText->document()->begin(); block.isValid();
       block = block.next()) {
    lines << block.text();
  }
  return lines;
}

void TForm2::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
  closeButton->setFocus();
}

void TForm2::FormShow() {
  lowTimesText->clear();
  const QStringList lines = lines_();
  lowTimesText->setPlainText(lines.join(QLatin1Char('\n')));
  QTextCursor all(lowTimesText->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
}

void TForm2::Button1Click() { close(); }

}  // namespace tarvine::ui
