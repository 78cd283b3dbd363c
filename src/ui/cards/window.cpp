// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: components, start-up and shut-down, sizing, activation and hints.

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <algorithm>

#include "core/session/texts.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/bitmap_image.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/frame_pacer.h"
#include "ui/hint.h"
#include "ui/pointer_position.h"
#include "ui/table_accessible.h"
#include "ui/texts.h"

namespace tarvine::ui {

TForm1::TForm1(Dialogs& dialogs, std::optional<std::uint32_t> deal, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(kWindowCaption));
  // What the window system shows for the minimised program: the application's title.
  setWindowIconText(ToQString(kApplicationTitle));
  setWindowIcon(QIcon(QPixmap::fromImage(IconImage(session.art.WindowIcon))));
  setFont(SystemFont());
  TrackPointer();

  InstallTableAccessibility();
  InstallAnnouncerAccessibility();
  CreateComponents();
  CreateMenus();
  CreateCheatComponents();
  DescribeMainWindow(*this);
  new FramePacer(*this);
  hint_ = new ApplicationHint(this);
  connect(hint_, &ApplicationHint::HintChanged, this, &TForm1::DoHint);
  const QTime now = QTime::currentTime();
  Route([&] {
    if (deal) {
      session.StartAtDeal(*deal);
    } else {
      session.Start(now.hour(), now.minute(), now.second(), now.msec());
    }
  });

  resize(geometry::InitialClientWidth,
         geometry::InitialClientHeight + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

// The hint is let go first: taking the widgets down may still send it a last status tip.
TForm1::~TForm1() { delete hint_; }

void TForm1::CreateComponents() {
  clientArea = new ClientArea(*this);
  setCentralWidget(clientArea);
  QPalette green = clientArea->palette();
  green.setColor(QPalette::Window, ToColor(clGreen));
  clientArea->setPalette(green);
  clientArea->setAutoFillBackground(true);
  clientArea->setMinimumSize(geometry::MinClientWidth, geometry::MinClientHeight);

  tableImage = new TableImage(session.table.Base, clientArea);
  tableImage->setObjectName(QStringLiteral("Base"));
  // The table keeps the keyboard focus, which keyboard play and assistive tools follow.
  tableImage->setFocusPolicy(Qt::StrongFocus);
  tableImage->setFocus();
  // Queued, as a key is: the tool that asked hears back at once, and a box the move opens waits
  // for no one.
  connect(
      tableImage, &TableImage::PlaceActed, this,
      [this](Place place) { Route([&] { session.ActAt(place); }); }, Qt::QueuedConnection);

  carriedImage = new CarriedImage(session.tempPicture, *tableImage, clientArea);
  carriedImage->setObjectName(QStringLiteral("TempPic"));

  clockPanel = new QLabel(clientArea);
  clockPanel->setObjectName(QStringLiteral("Panel1"));
  clockPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
  clockPanel->setAutoFillBackground(true);
  QPalette white = clockPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  clockPanel->setPalette(white);
  clockPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  clockPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  statusText = new QLabel(clockPanel);
  statusText->setObjectName(QStringLiteral("Label1"));
  statusText->setAttribute(Qt::WA_TransparentForMouseEvents);
  statusText->move(2, 2);

  dealButton = new QPushButton(ToQString(kDealCaption), clientArea);
  dealButton->setObjectName(QStringLiteral("DealButton"));
  dealButton->setStatusTip(ToQString(kDealHint));
  dealButton->setFocusPolicy(Qt::NoFocus);
  dealButton->setMouseTracking(true);
  dealButton->installEventFilter(this);
  connect(dealButton, &QPushButton::clicked, this, [this] { Choose(Command::Deal); });

  pauseButton = new QPushButton(clientArea);
  pauseButton->setObjectName(QStringLiteral("PauseButton"));
  pauseButton->setStatusTip(ToQString(kPauseHint));
  pauseButton->setFocusPolicy(Qt::NoFocus);
  connect(pauseButton, &QPushButton::clicked, this, &TForm1::PauseButtonClick);

  // Over everything else on the table, the carried cards included.
  cursorFrame = new CursorFrameImage(clientArea);
  cursorFrame->hide();
  hintFrame = new CursorFrameImage(clientArea);
  hintFrame->setObjectName(QStringLiteral("HintFrame"));
  hintFrame->hide();
  announcer = new Announcer(clientArea);

  clockTimer.setObjectName(QStringLiteral("Timer1"));
  connect(&clockTimer, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormClose() {
  Route([this] { session.Close(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  closing_ = true;
  FormClose();
  event->accept();
}

// The window system may leave a window smaller than its minimum (without a window manager it
// does); the window then takes its minimum back, as FormResize asks.
void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize least = layout()->minimumSize();
  if (width() < least.width() || height() < least.height()) resize(size().expandedTo(least));
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormShow();
}

void TForm1::FormShow() {
  Route([this] { session.Show(); });
}

void TForm1::FormResize() {
  Route([this] { session.Resize(clientArea->width(), clientArea->height()); });
}

// Modal boxes and other programs take the activation; autopause reads it at the next tick.
void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    Route([this] { session.Activate(isActiveWindow()); });
  }
}

void TForm1::DoHint(const QString& hint) {
  Route([&] { session.Hint(ToCoreText(hint)); });
}

// The clock display at the right end of the status line is never covered: the status text is cut
// with an ellipsis a blank's width before the clock's first letter.
void TForm1::FitStatusText() {
  const QFontMetrics clock(clockPanel->font());
  // A framed label without an indent of its own sets its text in by half an x.
  const int indent = clockPanel->indent() >= 0      ? clockPanel->indent()
                     : clockPanel->frameWidth() > 0 ? clock.horizontalAdvance(QLatin1Char('x')) / 2
                                                    : 0;
  const int clockLeft = clockPanel->contentsRect().right() + 1 - clockPanel->margin() - indent -
                        clock.horizontalAdvance(clockPanel->text());
  const QFontMetrics label(statusText->font());
  const int room = clockLeft - label.horizontalAdvance(QLatin1Char(' ')) - statusText->x();
  statusText->setText(
      label.elidedText(ToQString(shownStatusText_), Qt::ElideRight, std::max(0, room)));
  statusText->adjustSize();
}

QStringList TForm1::LowTimesLines() const {
  QStringList lines;
  for (const std::string& line : session.LowTimesLines()) lines << ToQString(line);
  return lines;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != dealButton || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
                                type != QEvent::MouseButtonRelease)) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = PointerAt(*dealButton, *mouse);
  if (dealButton->isEnabled()) {
    if (type == QEvent::MouseMove) FormMouseMove(dealButton, mouse->modifiers(), at.x(), at.y());
    return false;
  }
  // A disabled button's mouse input belongs to the window beneath it, as the table's does.
  const QPoint client = dealButton->mapTo(clientArea, at);
  if (type == QEvent::MouseMove) {
    FormMouseMove(this, mouse->modifiers(), client.x(), client.y());
  } else if (type == QEvent::MouseButtonPress) {
    FormMouseDown(this, mouse->button(), mouse->modifiers(), client.x(), client.y());
  } else {
    FormMouseUp(this, mouse->button(), mouse->modifiers(), client.x(), client.y());
  }
  return true;
}

}  // namespace tarvine::ui
