// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/session/texts.h"
#include "core/version.h"
#include "ui/bitmap_image.h"
#include "ui/fonts.h"
#include "ui/standard_icon.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// Builds a fixed-size dialog in its constructor, placing the widgets by pixel coordinates instead
// of layouts. The helper gives each text label the shared dialog font and fits it to its words.
// Qt's parent ownership frees the widgets with the box, so the member pointers need no deletion.
QLabel* TextLabel(QWidget* parent, int left, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setFont(DialogLabelFont());
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(const Bitmap& icon, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(ToQString(kAboutCaption));
  // CustomizeWindowHint drops the default title bar set, so only the title, system menu and close
  // button are requested.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(SystemFont());
  setFixedSize(298, 213);
  // Only the box carries the hint: a child without one leaves the box's in place, so the hint
  // stays "Tarvine!" over every part of the box.
  setStatusTip(ToQString(kAboutHint));

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 281, 161);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Lies one pixel inside Panel1 (281 - 2 = 279, 161 - 2 = 159) for a double bevel. Made before
  // the labels, it stays beneath them.
  auto* inner = new QFrame(Panel1);
  inner->setGeometry(1, 1, 279, 159);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(8, 8, 65, 57);
  ProgramIcon->setPixmap(QPixmap::fromImage(
      IconImage(icon).scaled(65, 57, Qt::IgnoreAspectRatio, Qt::FastTransformation)));

  ProductName = TextLabel(Panel1, 88, 16, ToQString(kProductName));
  Version = TextLabel(Panel1, 88, 40, ToQString(kVersionPrefix) + QLatin1String(kVersion));
  Makers = TextLabel(Panel1, 8, 80, ToQString(kMakers));
  Comments = TextLabel(Panel1, 8, 128, ToQString(kComments));
  Comments->setWordWrap(true);
  // The helper sized the label before wrapping was on; this rectangle gives the words a width to
  // wrap at.
  Comments->setGeometry(8, 128, 217, 25);

  OKButton =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), ToQString(kOkCaption), this);
  OKButton->setFont(DialogLabelFont());
  OKButton->setGeometry(111, 178, 77, 27);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarvine::ui
