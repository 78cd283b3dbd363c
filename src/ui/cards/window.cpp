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
  Client = new ClientArea(*this);
  setCentralWidget(Client);
  QPalette green = Client->palette();
  green.setColor(QPalette::Window, ToColor(clGreen));
  Client->setPalette(green);
  Client->setAutoFillBackground(true);
  Client->setMinimumSize(geometry::MinClientWidth, geometry::MinClientHeight);

  Base = new TableImage(session.table.Base, Client);
  Base->setObjectName(QStringLiteral("Base"));
  // The table keeps the keyboard focus, which keyboard play and assistive tools follow.
  Base->setFocusPolicy(Qt::StrongFocus);
  Base->setFocus();

  TempPic = new CarriedImage(*this, Client);
  TempPic->setObjectName(QStringLiteral("TempPic"));
  TempPic->hide();

  Panel1 = new QLabel(Client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Panel1->setAutoFillBackground(true);
  QPalette white = Panel1->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  Panel1->setPalette(white);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label1->move(2, 2);

  DealButton = new QPushButton(ToQString(kDealCaption), Client);
  DealButton->setObjectName(QStringLiteral("DealButton"));
  DealButton->setStatusTip(ToQString(kDealHint));
  DealButton->setFocusPolicy(Qt::NoFocus);
  DealButton->setMouseTracking(true);
  DealButton->installEventFilter(this);
  connect(DealButton, &QPushButton::clicked, this, [this] { Choose(Command::Deal); });

  PauseButton = new QPushButton(Client);
  PauseButton->setObjectName(QStringLiteral("PauseButton"));
  PauseButton->setStatusTip(ToQString(kPauseHint));
  PauseButton->setFocusPolicy(Qt::NoFocus);
  connect(PauseButton, &QPushButton::clicked, this, &TForm1::PauseButtonClick);

  // Over everything else on the table, the carried cards included.
  Cursor = new CursorFrameImage(Client);
  Cursor->hide();

  Timer1.setObjectName(QStringLiteral("Timer1"));
  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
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
  Route([this] { session.Resize(Client->width(), Client->height()); });
}

// Modal boxes and other programs take the activation; autopause reads it at the next tick.
void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    Route([this] { session.Activate(isActiveWindow()); });
  }
}

void TForm1::DoHint(const QString& hint) {
  Route([&] { session.Hint(hint.toStdString()); });
}

// The clock display at the right end of the status line is never covered: Label1's text is cut
// with an ellipsis a blank's width before the clock's first letter.
void TForm1::FitLabel1() {
  const QFontMetrics clock(Panel1->font());
  // A framed label without an indent of its own sets its text in by half an x.
  const int indent = Panel1->indent() >= 0      ? Panel1->indent()
                     : Panel1->frameWidth() > 0 ? clock.horizontalAdvance(QLatin1Char('x')) / 2
                                                : 0;
  const int clockLeft = Panel1->contentsRect().right() + 1 - Panel1->margin() - indent -
                        clock.horizontalAdvance(Panel1->text());
  const QFontMetrics label(Label1->font());
  const int room = clockLeft - label.horizontalAdvance(QLatin1Char(' ')) - Label1->x();
  Label1->setText(
      label.elidedText(QString::fromStdString(shownLabel1_), Qt::ElideRight, std::max(0, room)));
  Label1->adjustSize();
}

QStringList TForm1::LowTimesLines() const {
  QStringList lines;
  for (const std::string& line : session.LowTimesLines()) lines << QString::fromStdString(line);
  return lines;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != DealButton || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
                                type != QEvent::MouseButtonRelease)) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = PointerAt(*DealButton, *mouse);
  if (DealButton->isEnabled()) {
    if (type == QEvent::MouseMove) FormMouseMove(DealButton, mouse->modifiers(), at.x(), at.y());
    return false;
  }
  // A disabled button's mouse input belongs to the window beneath it, as the table's does.
  const QPoint client = DealButton->mapTo(Client, at);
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
