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

  // The windows created after this one, which the session's boxes show.
  TDeckForm* DeckForm = nullptr;
  TForm2* Form2 = nullptr;
  TAboutBox* AboutBox = nullptr;
  // Creates those windows; run the first time a box needs one of them, for the first frame needs
  // none and the program shows it sooner without them.
  std::function<void()> CreateWindows;

  // The player's files in the current directory, and the decoder of chosen card backs.
  DiskStorage storage;
  BitmapFileDecoder decoder;
  // The game, its drawing and everything it keeps.
  Session session{storage, decoder};

  // Components, under the game's names.
  ClientArea* Client;
  TableImage* Base;  // the widget that shows Table::Base, the bitmap of the client area
  CarriedImage* TempPic;
  CursorFrameImage* Cursor;  // the keyboard cursor's frame
  QLabel* Panel1;
  QLabel* Label1;
  QPushButton* DealButton;
  QPushButton* PauseButton;
  QTimer Timer1;

  QMenu* Game1;
  QAction* Deal1;
  QAction* Pause1;
  QAction* HighScores1;
  QAction* ClearHighScores1;
  QAction* Exit1;
  QMenu* Options1;
  QAction* Deck1;
  QAction* DragCards;
  QAction* Autopause1;
  QAction* Undo1;
  QMenu* Help1;
  QAction* Help2;
  QAction* AboutTarvine1;

  // Cheat mode's lists and the reserve's popup.
  QFrame* CheatPnl1;
  CheatListBox* CheatList1;
  QFrame* CheatPnl2;
  CheatListBox* CheatList2;
  QMenu* PopupMenu1;
  QAction* Add1;
  QAction* Remove1;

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
  // Label1's text, cut where it would run into the clock display.
  void FitLabel1();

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
  std::string shownLabel1_;
  std::string shownPauseCaption_;
  std::uint32_t shownPicture_ = 0;
  std::uint32_t shownDescription_ = 0;
  std::uint32_t shownPopup_ = 0;

  bool rendering_ = false;
  bool renderAgain_ = false;
  bool showingBox_ = false;
  bool closing_ = false;
};

}  // namespace tarvine::ui
