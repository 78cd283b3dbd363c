// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One game session: everything a front end shows and everything the game keeps between inputs.
// A front end hands every input to the session (a press, a move, a release, a tick, the window's
// activation or size, a command, a cheat list's hover or click, a box's answer), then reads
// View() and brings what it shows up to date from it, and shows the box the view asks for. The
// session never waits: a box is an output, and what follows it runs when its answer comes in.
//
// The state is public under the game's names, as the rules keep theirs, so that tests and tools
// can set a position up; a front end only reads it through the view.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/art/art.h"
#include "core/drawing/table.h"
#include "core/files/cardback.h"
#include "core/files/savefiles.h"
#include "core/files/storage.h"
#include "core/layout/cursor.h"
#include "core/pixels/canvas.h"
#include "core/rules/cheat.h"
#include "core/rules/clock.h"
#include "core/rules/lowtimes.h"
#include "core/rules/model.h"
#include "core/session/boxes.h"
#include "core/session/menu.h"
#include "core/session/view.h"
#include "core/solve/hint.h"

namespace tarvine::inline core {

enum class MouseButton { Left, Right, Middle };

struct Modifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// The component that reports a pointer event: the main window (the table and the status line,
// and the Deal button while it takes no input of its own), the enabled Deal button, or TempPic.
enum class PointerSource { Window, DealButton, TempPic };

struct PointerEvent {
  PointerSource Source = PointerSource::Window;
  MouseButton Button = MouseButton::Left;  // presses and releases only
  Modifiers Keys;
  // The event's position in the source's coordinates.
  int X = 0;
  int Y = 0;
  // Where the pointer is, in client coordinates: the pile under it is found from this, whichever
  // component reports the event.
  int CursorX = 0;
  int CursorY = 0;
};

// The keys of keyboard play: the cursor's moves, the click at its place, the carried cards put
// back, and the hint asked for.
enum class PlayKey { Left, Right, Up, Down, Home, End, Act, Escape, Hint };

// CheatList1 (the suits, the clock items and the win) and CheatList2 (the ranks).
enum class CheatListId { Suits, Ranks };

class Session : public WindowEffects {
 public:
  // The storage keeps the player's files; the decoder reads a chosen card back's picture.
  Session(Storage& storage, PictureDecoder& decoder);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The main window's creation: the defaults, the generator seeded from the time of day as the
  // front end's clock gives it, the chosen card back and the settings read, the first deal.
  void Start(int hour, int minute, int second, int millisecond);
  // The same start with the generator at a deal's number instead, so that the first deal is the
  // one the number names; the deals after it follow from there as they always do.
  void StartAtDeal(std::uint32_t dealNumber);
  // The client area's new size, never less than the window's minimum; the table is drawn anew.
  void Resize(int clientWidth, int clientHeight);
  // The window is shown: the table is drawn.
  void Show();
  // The main window closes: the game ends unrecorded and the settings are written. Once only.
  void Close();

  // Whether the main window is the active window; modal boxes take the activation from it.
  void Activate(bool active);
  // The application's current hint changed: Label1 shows it, or the time to beat when empty.
  void Hint(std::string_view hint);
  // One tick of Timer1.
  void Tick();

  // FormMouseDown, FormMouseUp, FormMouseMove and TempPicMouseMove, by the event's source. A
  // press over the carried image does nothing. A carry that no button holds (cards picked up by a
  // key, or by the click interface's click) is the click interface's while it lasts: a press does
  // nothing but what a click's press does, and the release drops the cards where it is.
  void MouseDown(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  // A press on the enabled Deal button: true when it made the cheat gesture, which then asks
  // its confirmation; such a press is not the button's.
  bool DealButtonMouseDown(const PointerEvent& event);

  // A finger on the client area, in client coordinates: where it touches, each move, and where it
  // lifts. A tap is the click interface's click there, whatever the Drag Cards option, and a tap
  // on the Deal or Pause button is the button's click. A finger that strays from where it touched
  // drags: the cards carried, or else those it touched, which it picks up, ride a card's height
  // above it, so that the finger does not hide them, and are dropped where they are drawn. A
  // touch never makes a cheat gesture.
  void TouchDown(int x, int y);
  void TouchMove(int x, int y);
  void TouchUp(int x, int y);

  // A key of keyboard play, `repeated` when the key is held and the window system repeats it. The
  // first shows the cursor where it stands; a mouse press hides it. Act is the click interface's
  // click at the cursor's place, whatever the Drag Cards option. A held key repeats a move of the
  // cursor, never a click, a put-back or a hint. Hint asks for a hint: the view hands out its
  // search, which the front end runs away from the input and hands back to HintFinished.
  void KeyDown(PlayKey key, bool repeated = false);
  // An assistive tool's action on a place of the table: the cursor goes to the place, shown, and
  // clicks there as Act does, even where the cursor was hidden. A place the cursor cannot stand
  // on now (the reserve has shrunk since the tool read it) does nothing, as under the pause's
  // cover or a box.
  void ActAt(Place place);
  // A hint's search, done: its move shown (the cursor on the place to pick up at, a second ring
  // on where it goes, until the next input) and told, or its failure told; unless an input came
  // first, which cancelled it. A hint changes nothing of the game.
  void HintFinished(const HintJob& job);

  // A menu command, or the Deal or Pause button's click.
  void Choose(Command command);

  // Cheat mode's lists, in the list's own coordinates: a move over it, and a press, which first
  // selects the item under it, as a click or as the second press of a double click.
  void CheatListMove(CheatListId list, int x, int y);
  void CheatListClick(CheatListId list, int x, int y);
  void CheatListDoubleClick(CheatListId list, int x, int y);
  // The reserve's popup: "Add" opens the suit list where the pointer is (client coordinates).
  void Add1Click(int cursorX, int cursorY);
  void Remove1Click();

  // The answer to the box the view asks for.
  void Answer(const BoxAnswer& answer);

  // What to show now. Each view hands over the parts of Base drawn since the previous one.
  const SessionView& View();
  // The box asked for and not yet answered, as the next view will give it.
  const Box* PendingBox() const { return box_ ? &*box_ : nullptr; }
  // The low-times window's lines.
  std::vector<std::string> LowTimesLines() const;
  // What the settings file holds for the session as it stands.
  Settings CurrentSettings() const;

  // Ends the game: the first half (the clock display, the clock stopped, TempPic hidden) at
  // once; a won game may then be congratulated and a low time recorded, through boxes.
  void EndGame(bool won);

  // WindowEffects: what the rules ask of the window.
  void UpdatePile(std::int16_t col, std::int16_t row) override;
  void ArenaUpdate() override;
  void PortraitSwap(int k) override;
  void ComposeCarriedImage(const TCard& bottom, const TCard& top) override;

  // One rule for the names of fields, here and in the windows: the parts a thing is made of,
  // objects with behaviour of their own, are in lowerCamelCase (game, table, lowTimes, a window's
  // widgets); the values the game keeps, shows or writes to its files are in PascalCase, under
  // the game's own names where it has them (DragCards, BestTime, Label1Text).

  // The game and its drawing.
  Game game;
  Art art;
  Table table;         // Table::Base is the client area's bitmap
  Bitmap tempPicture;  // TempPic's picture
  PauseState pause;    // the Pause button, Pause1 and Deal1 as the clock leaves them
  CheatState cheat;    // the cheat lists, their panels and the popup's items

  // Whether the settings file is written as soon as what it holds changes, as the next view is
  // taken, besides at the close: for a front end whose window may go without finishing a write
  // begun as it closes (a browser's tab). As at the close, a settings file that was there but
  // unreadable at the start is never written over.
  bool WriteSettingsAsTheyChange = false;

  // The two options of the Options menu, kept in the settings file.
  bool DragCards = true;
  bool Autopause = true;

  // The keyboard cursor: where it stands, and whether it is in use (from a key to a mouse press).
  Place CursorPlace = kFirstStack;
  bool CursorShown = false;

  // What outlives a game.
  std::int32_t BestTime = kInitialBestTime;
  std::string PlayerName = "New Player";
  LowTimes lowTimes = DefaultLowTimes();
  std::string DeckBackFile;  // the chosen card back's name, as the bytes of its path

  // Label1's text: the hint, or the time to beat.
  std::string Label1Text = TimeToBeatText(kInitialBestTime);

  // How far a hint's search may go before it gives up.
  HintBounds hintBounds;

 private:
  using AfterBox = std::function<void(const BoxAnswer&)>;
  // Asks for a box; `then` runs with its answer.
  void Ask(Box box, AfterBox then);
  bool Asking() const { return box_.has_value(); }

  // EndGame, and what runs once its boxes are answered.
  void EndGameThen(bool won, std::function<void()> then);
  void AskName(std::function<void()> then);

  void StartSeeded(std::uint32_t seed);
  void FormCreateAfterCardBack();
  // A new deal from where the generator stands, whose state is kept as the deal's number.
  void DealGame();
  // One notice for a data file that is there but could not be read.
  void ReportIfUnreadable(std::string_view fileName, const ReadResult& read);
  void LoadCardBackAtStartUp(std::function<void()> then);
  void Deck1Click();
  void ClearHighScores1Click();
  void Deal1Click();
  void WinGame();
  // A deal after the game before it, told as a new game.
  void DealAnew();
  void CheatMouseDown(const PointerEvent& event);

  // A pick-up and a drop at a pile, as a press or a release gives them, told in words.
  void PickAt(std::int16_t column, std::int16_t row, int x, int y);
  void DropAt(std::int16_t column, std::int16_t row);
  void Announce(std::string words);
  // An input a hint does not outlast: a search under way is cancelled, a hint shown taken away.
  void Interrupt();
  void AskHint();
  // Carried cards stand over the cursor's place while it is in use.
  void CarryToCursor();
  bool TableTakesInput() const;
  void ActAtCursor();
  // The click interface's click at client (x, y): a press that hides the cheat lists and a release
  // that picks up or drops at the pile there.
  void ClickAt(int x, int y);

  // What a touch began on: the table, or a button whose click a tap there is.
  enum class Touched { Table, DealButton, PauseButton };
  Touched TouchedAt(int x, int y) const;
  // The finger on the table at client (x, y): a drag once it has strayed far enough.
  void Follow(int x, int y);
  // The carried cards a card's height above the finger at client (x, y).
  void CarryAboveFinger(int x, int y);

  // The pile under the pointer at client (x, y), written over column and row as the mapping
  // assigns them.
  void Locate(int x, int y, std::int16_t& column, std::int16_t& row) const;
  void Redrawn(Rect area);
  void DescribeIfChanged();
  void BuildView();

  Storage& storage_;
  PictureDecoder& decoder_;
  bool started_ = false;
  bool closed_ = false;
  bool active_ = false;
  // "tarvine2.dat" was there at start-up but could not be read, so the exit leaves it alone: the
  // defaults of this run must not take the place of what the player kept there.
  bool settingsFileUnreadable_ = false;
  // What the settings file holds as last read or written, once it has been read.
  std::optional<Settings> settingsKept_;
  void KeepSettingsWritten();
  std::vector<std::string> notices_;
  int dealButtonLeft_ = geometry::LaidOutButtonLeft;

  std::optional<Box> box_;
  AfterBox afterBox_;
  std::uint32_t boxSerial_ = 0;

  std::vector<Rect> redrawn_;
  std::uint32_t tempPictureSerial_ = 0;
  PopupRequest popup_;

  // The description is built again only after a drawing or a change of what is carried.
  bool tableChanged_ = true;
  bool describedCarrying_ = false;
  bool describedCovered_ = false;
  CardRef describedBottom_ = 0;
  CardRef describedTop_ = 0;
  std::string tableDescription_;
  std::string carriedDescription_;
  std::uint32_t descriptionSerial_ = 0;
  std::vector<PlaceView> places_;

  std::string announcement_;
  std::uint32_t announcementSerial_ = 0;
  // Whether the last accepted move is undone now, which the next Undo brings back.
  bool moveUndone_ = false;
  std::uint32_t dealNumber_ = 0;

  // The hint's search under way, and where the move of the hint shown goes.
  std::shared_ptr<HintJob> hintJob_;
  std::uint32_t hintSerial_ = 0;
  std::optional<Place> hintTarget_;

  // The finger on the table, from its touch to its lift.
  struct Touch {
    int X = 0;  // where it touched
    int Y = 0;
    Touched On = Touched::Table;
    bool Dragging = false;
  };
  std::optional<Touch> touch_;

  SessionView view_;
};

}  // namespace tarvine::inline core
