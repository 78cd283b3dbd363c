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

QLabel* TextLabel(QWidget* parent, const BoxArea& at, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setFont(DialogLabelFont());
  label->move(at.Left, at.Top);
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(const Bitmap& icon, QWidget* parent) : QDialog(parent) {
  const AboutLayout& layout = kAboutLayout;
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(ToQString(kAboutCaption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(SystemFont());
  setFixedSize(layout.Box.Width, layout.Box.Height);
  // Only the box carries the hint: a child without one leaves the box's in place, so the hint
  // stays "Tarvine!" over every part of the box.
  setStatusTip(ToQString(kAboutHint));

  contentPanel = new QFrame(this);
  contentPanel->setObjectName(QStringLiteral("Panel1"));
  contentPanel->setGeometry(ToQRect(layout.Panel));
  contentPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(contentPanel);
  inner->setGeometry(ToQRect(layout.PanelInside));
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  programIcon = new QLabel(contentPanel);
  programIcon->setObjectName(QStringLiteral("ProgramIcon"));
  programIcon->setGeometry(ToQRect(layout.Icon));
  programIcon->setPixmap(QPixmap::fromImage(IconImage(icon).scaled(
      layout.Icon.Width, layout.Icon.Height, Qt::IgnoreAspectRatio, Qt::FastTransformation)));

  productName = TextLabel(contentPanel, layout.ProductName, ToQString(kProductName));
  version =
      TextLabel(contentPanel, layout.Version, ToQString(kVersionPrefix) + QLatin1String(kVersion));
  makers = TextLabel(contentPanel, layout.Makers, ToQString(kMakers));
  comments = TextLabel(contentPanel, layout.Comments, ToQString(kComments));
  productName->setObjectName(QStringLiteral("ProductName"));
  version->setObjectName(QStringLiteral("Version"));
  makers->setObjectName(QStringLiteral("Makers"));
  comments->setObjectName(QStringLiteral("Comments"));
  comments->setWordWrap(true);
  comments->setGeometry(ToQRect(layout.Comments));

  okButton =
      new QPushButton(DeferredStandardIcon(QStyle::SP_DialogOkButton), ToQString(kOkCaption), this);
  okButton->setObjectName(QStringLiteral("OKButton"));
  okButton->setFont(DialogLabelFont());
  okButton->setGeometry(ToQRect(layout.Ok));
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  // A screen reader reads the box's focused button with its description: every line of the box.
  QStringList lines;
  for (const QLabel* label : {productName, version, makers, comments}) {
    QString line = label->text();
    while (line.endsWith(QLatin1Char('.'))) line.chop(1);
    if (!line.isEmpty()) lines << line;
  }
  okButton->setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

}  // namespace tarvine::ui
