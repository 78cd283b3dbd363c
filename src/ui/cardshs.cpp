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
  setFixedSize(273, 220);
  setAutoFillBackground(true);
  QPalette own = palette();
  own.setColor(QPalette::Window, ToColor(clTeal));
  setPalette(own);

  Memo1 = new QTextEdit(this);
  Memo1->setGeometry(8, 8, 257, 161);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  // Reached by Tab and read line by line with the arrows, by a screen reader too; no click
  // takes the focus from Close.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  Memo1->setFocusPolicy(Qt::TabFocus);
  Memo1->setTabChangesFocus(true);
  Memo1->setFont(SystemFont());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette memo = Memo1->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    memo.setColor(group, QPalette::Base, ToColor(clTeal));
    memo.setColor(group, QPalette::Text, ToColor(clSilver));
  }
  Memo1->setPalette(memo);

  Button1 = new QPushButton(ToQString(kLowTimesClose), this);
  Button1->setGeometry(88, 176, 89, 33);
  Button1->setDefault(true);
  Button1->setFocus();
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  DescribeLowTimesWindow(*this);
}

QStringList TForm2::Lines() const {
  QStringList lines;
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  return lines;
}

void TForm2::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
  Button1->setFocus();
}

void TForm2::FormShow() {
  Memo1->clear();
  const QStringList lines = lines_();
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  QTextCursor all(Memo1->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
}

void TForm2::Button1Click() { close(); }

}  // namespace tarvine::ui
