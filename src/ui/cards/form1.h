// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TForm1, the main window: the table, the two buttons, the status line and the menus. Its
// handlers carry the game's names and delegate to the core, whose functions of the same names
// they call as core::; what the rules ask of the window arrives through WindowEffects and through
// Game::Window, which MirrorState copies onto the widgets after every call into the model.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <string_view>

#include "core/art/art.h"
#include "core/drawing/table.h"
#include "core/files/savefiles.h"
#include "core/rules/cheat.h"
#include "core/rules/clock.h"
#include "core/rules/lowtimes.h"
#include "core/rules/model.h"
#include "ui/deckedit.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace tarvine::ui {

class ApplicationHint;
class CarriedImage;
class CheatListBox;
class ClientArea;
class Dialogs;
class TAboutBox;
class TForm2;
class TableImage;

class TForm1 : public QMainWindow, public WindowEffects {
  Q_OBJECT

 public:
  // Runs FormCreate: defaults, saved files, the first deal.
  TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // The windows created after this one, which its commands show.
  TDeckForm* DeckForm = nullptr;
  TForm2* Form2 = nullptr;
  TAboutBox* AboutBox = nullptr;

  // Components, under the game's names.
  ClientArea* Client;
  TableImage* Base;  // the widget that shows Table::Base, the bitmap of the client area
  CarriedImage* TempPic;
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

  // Cheat mode's lists and the reserve's popup, with the state they show.
  CheatState cheat;
  QFrame* CheatPnl1;
  CheatListBox* CheatList1;
  QFrame* CheatPnl2;
  CheatListBox* CheatList2;
  QMenu* PopupMenu1;
  QAction* Add1;
  QAction* Remove1;

  // The game and what outlives a game.
  Game game;
  Art art;
  Table table;
  Bitmap tempPicture;  // TempPic's picture
  LowTimes lowTimes = DefaultLowTimes();
  std::int32_t BestTime = kInitialBestTime;
  std::string PlayerName = "New Player";
  PauseState pause;  // the Pause button, Pause1 and Deal1 as the clock leaves them

  // The card back chosen in DeckForm, and the picture holder it is loaded into.
  DeckBackChoice deckBack;
  Bitmap DeckPicture;

  // The low-times window's lines.
  QStringList LowTimesLines() const;

  // Handlers.
  void FormResize();
  void FormShow();
  void FormClose();
  void Deal1Click();
  void Exit1Click();
  void HighScores1Click();
  void ClearHighScores1Click();
  void AboutTarvine1Click();
  void Help2Click();
  void Deck1Click();
  void Undo1Click();
  void DoHint(const QString& hint);
  // Label1's text, cut where it would run into the clock display.
  void ShowLabel1(const QString& text);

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
  void CheatList1Click();
  void CheatList1DblClick();
  void CheatList2Click();
  void Add1Click();
  void Remove1Click();

  // The pile under the pointer, from the cursor's position mapped into the client area, on the
  // logical pixel drawn under it.
  void GetPileCoordinates(std::int16_t& column, std::int16_t& row) const;

  // Copies Game::Window onto the widgets.
  void MirrorState();

  // WindowEffects.
  void UpdatePile(std::int16_t col, std::int16_t row) override;
  void ArenaUpdate() override;
  void PortraitSwap(int k) override;
  void ComposeCarriedImage(const TCard& bottom, const TCard& top) override;
  void EndGame(bool won) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateComponents();
  void CreateMenus();
  void FormCreate();
  // What the settings file keeps: the name, the two ticks and the low times.
  Settings SettingsToKeep() const;
  // The pause cover over the whole client area, or the button in its place beside Deal.
  void ResizePauseButton();
  bool MainWindowActive() const;
  void FitLabel1();

  // One line on standard error when a data file is there but could not be read.
  static void ReportIfUnreadable(std::string_view fileName, const ReadResult& read);
  // The card back named in "cardface.dat", painted without restoring the frame's corners.
  void LoadCardBackAtStartUp();
  // DeckBackFile into DeckPicture; a failure is reported in the error box.
  bool LoadDeckPicture();

  // The cheat branch: the lists a press closes, and what a right or middle press opens.
  void HideCheatLists();
  void CheatMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void CreateCheatComponents();
  // Copies the cheat state onto the lists, their panels and the popup's items.
  void MirrorCheat();

  Dialogs& dialogs_;
  ApplicationHint* hint_;
  // "tarvine2.dat" was there at start-up but could not be read, so exit leaves it alone.
  bool settingsFileUnreadable_ = false;
  QString label1Text_;  // what Label1 shows when there is room
};

}  // namespace tarvine::ui
