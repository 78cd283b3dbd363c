// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TForm1, the main window: the table, the two buttons, the status line and the menus, over the
// core's Session, which holds the game and everything it keeps. Every handler goes the one way
// of Route: the input to the session, every widget brought up to date from the session's view,
// and the box the view asks for shown, its answer handed back the same way.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/art/bmp_decode.h"
#include "core/files/disk_storage.h"
#include "core/session/session.h"
#include "ui/hint_thread.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace tarvine::ui {

class ApplicationHint;
class CarriedImage;
class CheatListBox;
class ClientArea;
class CursorFrameImage;
class Announcer;
class Dialogs;
class TAboutBox;
class TDeckForm;
class TForm2;
class TableImage;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Creates the components and starts the session: defaults, saved files, the first deal, which
  // is the deal with number `deal` when one is given, or else the time of day's.
  explicit TForm1(Dialogs& dialogs, std::optional<std::uint32_t> deal = std::nullopt,
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The windows created after this one, which the session's boxes show. Each comment here and
  // below gives the part's name in the game's own terms, which is its objectName, the name its
  // handlers are called after and the tests find it by.
  TDeckForm* deckBackWindow = nullptr;  // DeckForm
  TForm2* lowTimesWindow = nullptr;     // Form2
  TAboutBox* aboutWindow = nullptr;     // AboutBox
  // Creates those windows; run the first time a box needs one of them, for the first frame needs
  // none and the program shows it sooner without them.
  std::function<void()> createWindows;

  // The player's files in the current directory, and the decoder of chosen card backs.
  DiskStorage storage;
  BitmapFileDecoder decoder;
  // The game, its drawing and everything it keeps.
  Session session{storage, decoder};

  // The window's parts.
  ClientArea* clientArea;         // Client
  TableImage* tableImage;         // Base, the widget that shows Table::Base
  CarriedImage* carriedImage;     // TempPic
  CursorFrameImage* cursorFrame;  // the keyboard cursor's frame
  CursorFrameImage* hintFrame;    // the hint's second ring, on where its move goes
  Announcer* announcer;           // what a move did, told to screen readers
  QLabel* clockPanel;             // Panel1, the status line with the clock
  QLabel* statusText;             // Label1, the status line's text
  QPushButton* dealButton;        // DealButton
  QPushButton* pauseButton;       // PauseButton
  QTimer clockTimer;              // Timer1

  QMenu* gameMenu;             // Game1
  QAction* dealItem;           // Deal1
  QAction* pauseItem;          // Pause1
  QAction* lowTimesItem;       // HighScores1
  QAction* clearLowTimesItem;  // ClearHighScores1
  QAction* exitItem;           // Exit1
  QMenu* optionsMenu;          // Options1
  QAction* deckItem;           // Deck1
  QAction* dragCardsItem;      // DragCards
  QAction* autopauseItem;      // Autopause1
  QAction* undoItem;           // Undo1
  QMenu* helpMenu;             // Help1
  QAction* helpContentsItem;   // Help2
  QAction* aboutItem;          // AboutTarvine1

  // Cheat mode's lists and the reserve's popup.
  QFrame* suitPanel;       // CheatPnl1
  CheatListBox* suitList;  // CheatList1
  QFrame* rankPanel;       // CheatPnl2
  CheatListBox* rankList;  // CheatList2
  QMenu* reserveMenu;      // PopupMenu1
  QAction* addItem;        // Add1
  QAction* removeItem;     // Remove1

  // The one way every input takes: `input` calls the session; then every widget shows the
  // session's view, and the box it asks for, if any, is shown and answered the same way. An
  // input that comes while a box is up (a tick, the activation) is shown at once; the box's own
  // route goes on once the box is closed.
  void Route(const std::function<void()>& input);

  // The menu item of a command.
  QAction* ItemOf(Command command) const;

  // The low-times window's lines.
  QStringList LowTimesLines() const;

  // Handlers.
  void FormResize();
  void FormShow();
  void FormClose();
  void Choose(Command command);
  void DoHint(const QString& hint);

  void FormMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y);
  void FormMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                   int y);
  void FormMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void TempPicMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);

  void Timer1Timer();
  void PauseButtonClick();

  // True when the press asked "Entering Cheat Mode"; the button then never sees it.
  bool DealButtonMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                           int x, int y);
  void CheatList1MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void CheatList2MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void CheatListClick(CheatListId list, QPoint at);
  void CheatList1DblClick(QPoint at);
  void Add1Click();
  void Remove1Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateComponents();
  void CreateMenus();
  void CreateCheatComponents();

  // A press or release with the pointer's place in client coordinates, which the pile under it
  // is found from.
  PointerEvent Pointer(PointerSource source, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                       int x, int y) const;

  // Brings every widget up to date with the session's view.
  void Render();
  void RenderView(const SessionView& view);
  void RenderItems(const SessionView& view);
  void RenderCheat(const SessionView& view);
  // Shows one box modally and gives its answer.
  BoxAnswer ShowBox(const Box& box);
  void CreateWindowsOnce();
  // The status text, cut where it would run into the clock display.
  void FitStatusText();

  Dialogs& dialogs_;
  ApplicationHint* hint_ = nullptr;
  std::array<QAction*, kCommandCount> items_{};
  // Which of them tick, as they were made: asked of each action at every move, it costs more
  // than the rest of the menu's update.
  std::array<bool, kCommandCount> checkable_{};
  bool ticksTurned_ = false;  // an action's tick has changed since the menu last showed the view

  // What the widgets show of the view, where telling a change costs less than showing it again.
  bool shownOnce_ = false;
  std::array<ItemState, kCommandCount> shownItems_{};
  std::int32_t shownClock_ = 0;
  std::string shownStatusText_;
  std::string shownPauseCaption_;
  std::uint32_t shownPicture_ = 0;
  std::uint32_t shownDescription_ = 0;
  std::uint32_t shownPopup_ = 0;

  bool rendering_ = false;
  bool renderAgain_ = false;
  bool showingBox_ = false;
  bool closing_ = false;

  // Last, so that its thread is stopped before anything it hands back to goes.
  std::uint32_t shownHintSerial_ = 0;
  HintThread hintThread_{*this,
                         [this](const HintJob& job) { Route([&] { session.HintFinished(job); }); }};
};

}  // namespace tarvine::ui
