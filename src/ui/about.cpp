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
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(SystemFont());
  setFixedSize(298, 213);
  // Only the box carries the hint: a child without one leaves the box's in place, so the hint
  // stays "Tarvine!" over every part of the box.
  setStatusTip(ToQString(kAboutHint));

  contentPanel = new QFrame(this);
  contentPanel->setObjectName(QStringLiteral("Panel1"));
  contentPanel->setGeometry(8, 8, 281, 161);
  contentPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(contentPanel);
  inner->setGeometry(1, 1, 279, 159);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  programIcon = new QLabel(contentPanel);
  programIcon->setObjectName(QStringLiteral("ProgramIcon"));
  programIcon->setGeometry(8, 8, 65, 57);
  programIcon->setPixmap(QPixmap::fromImage(
      IconImage(icon).scaled(65, 57, Qt::IgnoreAspectRatio, Qt::FastTransformation)));

  productName = TextLabel(contentPanel, 88, 16, ToQString(kProductName));
  version = TextLabel(contentPanel, 88, 40, ToQString(kVersionPrefix) + QLatin1String(kVersion));
  makers = TextLabel(contentPanel, 8, 80, ToQString(kMakers));
  comments = TextLabel(contentPanel, 8, 128, ToQString(kComments));
  productName->setObjectName(QStringLiteral("ProductName"));
  version->setObjectName(QStringLiteral("Version"));
  makers->setObjectName(QStringLiteral("Makers"));
  comments->setObjectName(QStringLiteral("Comments"));
  comments->setWordWrap(true);
  comments->setGeometry(8, 128, 217, 25);

  okButton =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), ToQString(kOkCaption), this);
  okButton->setObjectName(QStringLiteral("OKButton"));
  okButton->setFont(DialogLabelFont());
  okButton->setGeometry(111, 178, 77, 27);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarvine::ui
