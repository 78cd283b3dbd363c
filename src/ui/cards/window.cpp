// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: components, menus, start-up and shut-down, sizing, hints, help and
// the commands that show the other windows.

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "core/drawing/faces.h"
#include "core/files/savefiles.h"
#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/app_names.h"
#include "ui/bitmap_image.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/hint.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {
namespace {

QAction* MenuItem(QMenu* menu, const QString& caption, const QString& hint,
                  const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setStatusTip(hint);
  item->setShortcut(shortcut);
  return item;
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), art(LoadBuiltinArt()), table(art), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvine"));
  // What the window system shows for the minimised program: the application's title.
  setWindowIconText(kApplicationTitle);
  setWindowIcon(QIcon(QPixmap::fromImage(IconImage(art.WindowIcon))));
  setFont(SystemFont());
  TrackPointer();

  CreateComponents();
  CreateMenus();
  CreateCheatComponents();
  DescribeMainWindow(*this);
  FormCreate();
  MirrorState();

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
  Client->setMinimumSize(geometry::MinOuterWidth - geometry::FrameWidth,
                         geometry::MinOuterHeight - geometry::FrameHeight);

  Base = new TableImage(table.Base, Client);
  Base->setObjectName(QStringLiteral("Base"));
  Base->setGeometry(0, 0, game.Window.ClientWidth, game.Window.TableBottom());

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
  Panel1->setText(QString::fromStdString(ClockCaption(game.Window.Panel1Time)));

  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label1->move(2, 2);

  DealButton = new QPushButton(QStringLiteral("Deal"), Client);
  DealButton->setObjectName(QStringLiteral("DealButton"));
  DealButton->setStatusTip(QStringLiteral("Deal a new game"));
  DealButton->setFocusPolicy(Qt::NoFocus);
  DealButton->setGeometry(136, 16, 89, 25);
  DealButton->setMouseTracking(true);
  DealButton->installEventFilter(this);
  connect(DealButton, &QPushButton::clicked, this, &TForm1::Deal1Click);

  PauseButton = new QPushButton(QStringLiteral("Pause"), Client);
  PauseButton->setObjectName(QStringLiteral("PauseButton"));
  PauseButton->setStatusTip(QStringLiteral("Pauses the game"));
  PauseButton->setFocusPolicy(Qt::NoFocus);
  connect(PauseButton, &QPushButton::clicked, this, &TForm1::PauseButtonClick);

  Timer1.setObjectName(QStringLiteral("Timer1"));
  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();

  Game1 = bar->addMenu(QStringLiteral("&Game"));
  Game1->setObjectName(QStringLiteral("Game1"));
  Deal1 = MenuItem(Game1, QStringLiteral("&Deal"), QStringLiteral("Deal a new game"),
                   QKeySequence(Qt::Key_F2));
  Pause1 = MenuItem(Game1, QStringLiteral("Pause"), QStringLiteral("Pauses the game"),
                    QKeySequence(Qt::Key_F3));
  Game1->addSeparator();
  HighScores1 = MenuItem(Game1, QStringLiteral("Low &Times..."),
                         QStringLiteral("Show low time record list"), QKeySequence(Qt::Key_F10));
  ClearHighScores1 = MenuItem(Game1, QStringLiteral("&Clear Low Times"),
                              QStringLiteral("Erase the record low times"));
  Game1->addSeparator();
  Exit1 = MenuItem(Game1, QStringLiteral("E&xit"), QStringLiteral("Stop playing Tarvine"));

  Options1 = bar->addMenu(QStringLiteral("&Options"));
  Options1->setObjectName(QStringLiteral("Options1"));
  Options1->menuAction()->setCheckable(true);
  Deck1 = MenuItem(Options1, QStringLiteral("&Deck..."), QStringLiteral("Change the card backs"));
  Options1->addSeparator();
  DragCards =
      MenuItem(Options1, QStringLiteral("Drag Cards"), QStringLiteral("Use drag card interface"));
  DragCards->setCheckable(true);
  DragCards->setChecked(true);
  Autopause1 = MenuItem(Options1, QStringLiteral("Autopause"),
                        QStringLiteral("Automatically pause when not playing Tarvine"));
  Autopause1->setCheckable(true);
  Autopause1->setChecked(true);

  Undo1 = bar->addAction(QStringLiteral("&Undo"));
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Undo1->setVisible(false);
  Undo1->setEnabled(false);

  Help1 = bar->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help2 = MenuItem(Help1, QStringLiteral("&Help..."), QString(), QKeySequence(Qt::Key_F1));
  AboutTarvine1 =
      MenuItem(Help1, QStringLiteral("&About Tarvine"), QStringLiteral("Show who made Tarvine"));

  const std::pair<QAction*, const char*> names[] = {{Deal1, "Deal1"},
                                                    {Pause1, "Pause1"},
                                                    {HighScores1, "HighScores1"},
                                                    {ClearHighScores1, "ClearHighScores1"},
                                                    {Exit1, "Exit1"},
                                                    {Deck1, "Deck1"},
                                                    {DragCards, "DragCards"},
                                                    {Autopause1, "Autopause1"},
                                                    {Undo1, "Undo1"},
                                                    {Help2, "Help2"},
                                                    {AboutTarvine1, "AboutTarvine1"}};
  for (const auto& [item, name] : names) item->setObjectName(QLatin1String(name));

  // Drag Cards and Autopause reverse their own ticks when chosen; the mouse handlers and the
  // clock read the ticks when they need them.
  connect(Deal1, &QAction::triggered, this, &TForm1::Deal1Click);
  connect(Pause1, &QAction::triggered, this, &TForm1::PauseButtonClick);
  connect(HighScores1, &QAction::triggered, this, &TForm1::HighScores1Click);
  connect(ClearHighScores1, &QAction::triggered, this, &TForm1::ClearHighScores1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
  connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
  connect(Deck1, &QAction::triggered, this, &TForm1::Deck1Click);
  connect(AboutTarvine1, &QAction::triggered, this, &TForm1::AboutTarvine1Click);
}

void TForm1::FormCreate() {
  table.Base = art.SuitPic;
  hint_ = new ApplicationHint(this);
  connect(hint_, &ApplicationHint::HintChanged, this, &TForm1::DoHint);
  game.SourceCol = 0;
  game.SourceRow = 0;
  const QTime now = QTime::currentTime();
  game.Rng.SetState(
      Random::SeedFromTimeOfDay(now.hour(), now.minute(), now.second(), now.msec() / 10));
  BestTime = kInitialBestTime;
  PlayerName = "New Player";
  lowTimes = DefaultLowTimes();
  ShowLabel1(QString::fromStdString(TimeToBeatText(BestTime)));
  LoadCardBackAtStartUp();
  Settings settings = SettingsToKeep();
  const ReadResult read = ReadSettingsFile(std::filesystem::path(kSettingsFileName), settings);
  if (read.Outcome == ReadOutcome::Read) {
    PlayerName = settings.PlayerName;
    Autopause1->setChecked(settings.Autopause);
    DragCards->setChecked(settings.DragCards);
    lowTimes = settings.Table;
  }
  // The defaults of this run must not take the place of what the player kept there.
  settingsFileUnreadable_ = read.Outcome == ReadOutcome::Unreadable;
  ReportIfUnreadable(kSettingsFileName, read);
  Deal(game, *this);
}

void TForm1::ReportIfUnreadable(std::string_view fileName, const ReadResult& read) {
  if (read.Outcome != ReadOutcome::Unreadable) return;
  const std::string line = UnreadableFileMessage(fileName, read.Reason) + "\n";
  std::fputs(line.c_str(), stderr);
}

void TForm1::FormClose() {
  EndGame(false);
  if (!settingsFileUnreadable_) {
    WriteSettingsFile(std::filesystem::path(kSettingsFileName), SettingsToKeep());
  }
}

Settings TForm1::SettingsToKeep() const {
  Settings settings;
  settings.PlayerName = PlayerName;
  settings.Autopause = Autopause1->isChecked();
  settings.DragCards = DragCards->isChecked();
  settings.Table = lowTimes;
  return settings;
}

void TForm1::closeEvent(QCloseEvent* event) {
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

void TForm1::FormShow() { ArenaUpdate(); }

void TForm1::FormResize() {
  const int cw = Client->width();
  const int ch = Client->height();
  game.Window.ClientWidth = static_cast<std::int16_t>(cw);
  game.Window.ClientHeight = static_cast<std::int16_t>(ch);
  const int tableBottom = game.Window.TableBottom();
  Base->setGeometry(0, 0, cw, tableBottom);
  Panel1->setGeometry(0, tableBottom, cw, game.Window.Panel1Height);
  table.Resize(cw, ch, tableBottom);
  FitLabel1();
  DealButton->move(geometry::ButtonLeft(cw), DealButton->y());
  ResizePauseButton();
  MirrorState();
  Base->update();
  ArenaUpdate();
}

void TForm1::DoHint(const QString& hint) {
  ShowLabel1(hint.isEmpty() ? QString::fromStdString(TimeToBeatText(BestTime)) : hint);
}

void TForm1::ShowLabel1(const QString& text) {
  label1Text_ = text;
  Label1->setAccessibleName(text);
  FitLabel1();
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
  Label1->setText(label.elidedText(label1Text_, Qt::ElideRight, std::max(0, room)));
  Label1->adjustSize();
}

void TForm1::Help2Click() {
  const QString document = QDir::current().absoluteFilePath(QStringLiteral("tarvine.chm"));
  if (QFileInfo::exists(document)) QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

void TForm1::AboutTarvine1Click() {
  if (AboutBox) dialogs_.ShowModal(*AboutBox);
}

void TForm1::Deal1Click() {
  EndGame(false);
  Deal(game, *this);
  MirrorState();
}

void TForm1::Exit1Click() { close(); }

void TForm1::Undo1Click() {
  core::Undo1Click(game, *this);
  MirrorState();
}

bool TForm1::MainWindowActive() const { return isActiveWindow(); }

void TForm1::MirrorState() {
  const WindowState& w = game.Window;
  TempPic->setGeometry(w.TempPicLeft, w.TempPicTop, w.TempPicWidth, w.TempPicHeight);
  TempPic->setVisible(w.TempPicVisible);
  Undo1->setEnabled(w.Undo1Enabled);
  Undo1->setVisible(w.Undo1Visible);
  DealButton->setEnabled(w.DealButtonEnabled);
  DragCards->setEnabled(w.DragCardsEnabled);
  Options1->menuAction()->setChecked(game.CheatMode);
  const int running = Timer1.isActive() ? Timer1.interval() : 0;
  if (w.Timer1Interval != running) {
    if (w.Timer1Interval <= 0) {
      Timer1.stop();
    } else {
      Timer1.start(w.Timer1Interval);
    }
  }
  const QRect pauseButton(pause.PauseButtonLeft, pause.PauseButtonTop, pause.PauseButtonWidth,
                          pause.PauseButtonHeight);
  if (PauseButton->geometry() != pauseButton) {
    // Qt tells of a pointer entering or leaving a widget when the pointer moves or the widget is
    // shown or hidden, not when it grows or shrinks under a resting pointer: hidden while it
    // changes, the button lets the hint follow the cover.
    PauseButton->hide();
    PauseButton->setGeometry(pauseButton);
    PauseButton->show();
  }
  PauseButton->setText(QString::fromLatin1(pause.PauseButtonCaption));
  Pause1->setText(QString::fromLatin1(pause.Pause1Caption));
  Deal1->setEnabled(pause.Deal1Enabled);
  const QString caption = QString::fromStdString(ClockCaption(w.Panel1Time));
  if (Panel1->text() != caption) {
    Panel1->setText(caption);
    FitLabel1();
  }
  UpdateTableDescription(*this);
}

void TForm1::UpdatePile(std::int16_t col, std::int16_t row) {
  table.UpdatePile(game, col, row);
  const int cw = table.Base.Width();
  Base->update(ToQRect(col >= 5 ? geometry::ReserveArea(cw) : geometry::PileArea(cw, col, row)));
  UpdateTableDescription(*this);
}

void TForm1::ArenaUpdate() {
  table.ArenaUpdate(game);
  Base->update();
  UpdateTableDescription(*this);
}

void TForm1::PortraitSwap(int k) { core::PortraitSwap(art, k); }

void TForm1::ComposeCarriedImage(const TCard& bottom, const TCard& top) {
  core::ComposeCarriedImage(art, tempPicture, bottom, top);
  TempPic->SetPicture(tempPicture);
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
