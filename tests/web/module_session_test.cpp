// SPDX-License-Identifier: GPL-3.0-or-later
// The web module over the session, compiled natively: the files the page hands over and takes
// back, the deck dialog's check, pointer input turned into the components' coordinates, and the
// view: its numbers against the session's own, its texts as the page reads them. ctest runs each
// test in a process of its own, so each starts a fresh game.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/art/dib.h"
#include "core/files/memory_storage.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"
#include "tarvine_web.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

bool Take(int kind, int a = 0, int b = 0, int c = 0, int d = 0) {
  return tarvine_input(kind, a, b, c, d) == 1;
}

bool TakeWith(int kind, const std::string& text, const Bytes& bytes = {}, int a = 0) {
  std::copy(text.begin(), text.end(), tarvine_text(static_cast<int>(text.size())));
  std::copy(bytes.begin(), bytes.end(), tarvine_bytes(static_cast<int>(bytes.size())));
  return Take(kind, a);
}

const TarvineView* lastView = nullptr;

// The view's texts as the page reads them: parsed when their serial is new. A view of the same
// serial says again what stands (the box, the captions) and nothing of what is told once.
QJsonObject View() {
  static std::optional<std::uint32_t> serial;
  static QJsonObject kept;
  lastView = tarvine_view();
  const TarvineView& view = *lastView;
  if (serial == view.texts_serial) {
    QJsonObject same = kept;
    for (const char* once : {"description", "announcement", "notices", "written"}) {
      same.remove(once);
    }
    return same;
  }
  serial = view.texts_serial;
  const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray(view.json, view.json_length));
  EXPECT_TRUE(parsed.isObject()) << std::string(view.json, view.json_length);
  kept = parsed.object();
  return kept;
}

// The numbers of the view View() took last.
const TarvineView& Words() { return *lastView; }

tarvine::Rect TempPicOf(const TarvineView& view) {
  return {view.temp_pic_left, view.temp_pic_top, view.temp_pic_right, view.temp_pic_bottom};
}

bool Checked(tarvine::Command command) {
  return (Words().items_checked >> static_cast<int>(command) & 1) != 0;
}

Bytes BytesOf(const QJsonValue& array) {
  Bytes bytes;
  for (const QJsonValue& v : array.toArray()) bytes.push_back(static_cast<std::uint8_t>(v.toInt()));
  return bytes;
}

void StartAndShow() {
  ASSERT_TRUE(Take(TARVINE_INPUT_START, 10, 20, 30, 0));
  ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, 401, 408));
  ASSERT_TRUE(Take(TARVINE_INPUT_SHOW));
  View();
}

int CommandNumber(tarvine::Command command) { return static_cast<int>(command); }

// A 2 x 2 four-bit picture, which the core's reader takes.
Bytes SmallBitmap() {
  tarvine::PaletteImage image;
  image.Width = 2;
  image.Height = 2;
  image.BitsPerPixel = 4;
  image.Palette = tarvine::StandardPalette16();
  image.Indices = {1, 2, 3, 4};
  return tarvine::WriteDib(image);
}

TEST(WebModuleSession, RefusesInputsOutOfRange) {
  EXPECT_FALSE(Take(TARVINE_INPUT_COMMAND, 0)) << "a command before the start";
  EXPECT_FALSE(Take(TARVINE_INPUT_POINTER_DOWN, 0, 0, 10, 10)) << "a press before the start";
  StartAndShow();
  struct Case {
    int kind, a, b;
    const char* what;
  };
  for (const Case& c :
       {Case{TARVINE_INPUT_POINTER_DOWN, 3, 0, "a fourth component"},
        Case{TARVINE_INPUT_POINTER_UP, -1, 0, "a negative component"},
        Case{TARVINE_INPUT_POINTER_MOVE, 0, 3, "a fourth button"},
        Case{TARVINE_INPUT_POINTER_DOWN, 0, 64, "an unknown key"},
        Case{TARVINE_INPUT_COMMAND, -1, 0, "command -1"},
        Case{TARVINE_INPUT_COMMAND, 11, 0, "command 11"},
        Case{TARVINE_INPUT_CHEAT_LIST_CLICK, 2, 0, "a third list"},
        Case{TARVINE_INPUT_KEY, 9, 0, "a tenth key"},
        Case{TARVINE_INPUT_KEY, 0, 2, "a repeat that is neither yes nor no"},
        Case{TARVINE_INPUT_ACT_ON_PLACE, -1, 0, "a place before the first"},
        Case{TARVINE_INPUT_ACT_ON_PLACE, 1000, 0, "a place past the last"},
        Case{TARVINE_INPUT_PUT_FILE, 0, 0, "a file after the start"},
        Case{TARVINE_INPUT_PUT_UNREADABLE_FILE, 0, 0, "unreadable, after the start"},
        Case{TARVINE_INPUT_PUT_UNREADABLE_PICTURE, 0, 0, "the same, a picture"}}) {
    EXPECT_FALSE(Take(c.kind, c.a, c.b)) << c.what;
  }
  EXPECT_TRUE(Take(TARVINE_INPUT_POINTER_MOVE, 2, 8 + 16 + 32, 10, 10));
  EXPECT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::About)));
}

// The settings file handed over before the start is the one the game reads; Low Times lists its
// table, and the option it turned off shows unticked. A name may hold what JSON must escape.
TEST(WebModuleSession, ReadsTheSettingsFileHandedOver) {
  tarvine::Settings stored;
  stored.PlayerName = "Ada";
  stored.Autopause = false;
  stored.Table[3] = {"Ada \"the\" \\ Countess\x01 \xc3\xa9", 250};
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_FILE, std::string(tarvine::kSettingsFileName),
                       tarvine::EncodeSettings(stored)));
  StartAndShow();
  View();
  EXPECT_FALSE(Checked(tarvine::Command::Autopause));
  EXPECT_TRUE(Checked(tarvine::Command::DragCards));

  ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::ShowLowTimes)));
  const QJsonObject box = View()["box"].toObject();
  EXPECT_EQ(box["kind"].toString(), "LowTimesWindow");
  const std::vector<std::string> want = tarvine::LowTimesLines(stored.Table);
  const QJsonArray lines = box["lines"].toArray();
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(lines[static_cast<qsizetype>(i)].toString().toStdString(), want[i]);
  }
}

// The settings file is handed to the page as the bytes the desktop writes, as soon as what it
// holds changes, and again when the window closes; a view with nothing new has nothing to store.
TEST(WebModuleSession, HandsOverTheSettingsFileAsItChanges) {
  StartAndShow();
  const auto written = [] { return View()["written"].toArray(); };
  EXPECT_TRUE(written().isEmpty()) << "nothing has changed since the start";
  tarvine::Settings want;
  struct Step {
    tarvine::Command command;
    bool autopause, dragCards;
  };
  for (const Step& step : {Step{tarvine::Command::DragCards, true, false},
                           Step{tarvine::Command::Autopause, false, false},
                           Step{tarvine::Command::DragCards, false, true}}) {
    ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(step.command)));
    want.Autopause = step.autopause;
    want.DragCards = step.dragCards;
    const QJsonArray files = written();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].toObject()["name"].toString().toStdString(), tarvine::kSettingsFileName);
    EXPECT_EQ(BytesOf(files[0].toObject()["bytes"]), tarvine::EncodeSettings(want));
    EXPECT_TRUE(written().isEmpty());
  }
  ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::About)));
  EXPECT_TRUE(written().isEmpty()) << "a box changes nothing kept";

  ASSERT_TRUE(Take(TARVINE_INPUT_ANSWER, 1));
  ASSERT_TRUE(Take(TARVINE_INPUT_CLOSE));
  const QJsonObject view = View();
  EXPECT_TRUE(Words().closed);
  const QJsonArray atClose = view["written"].toArray();
  ASSERT_EQ(atClose.size(), 1);
  EXPECT_EQ(BytesOf(atClose[0].toObject()["bytes"]), tarvine::EncodeSettings(want));
}

// A stored file that is there but unreadable is neither read nor written over, as on the
// desktop: the defaults for the run, one notice for each, and no settings file however they
// change, nor when the window closes.
TEST(WebModuleSession, AStoredFileThatCannotBeReadIsNeitherReadNorWrittenOver) {
  const std::string settings(tarvine::kSettingsFileName);
  const std::string cardFace(tarvine::kCardFaceFileName);
  EXPECT_FALSE(TakeWith(TARVINE_INPUT_PUT_UNREADABLE_FILE, settings, {}, 2)) << "an unknown fault";
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_UNREADABLE_FILE, settings, {},
                       static_cast<int>(tarvine::StoredFault::NotBytes)));
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_UNREADABLE_FILE, cardFace, {},
                       static_cast<int>(tarvine::StoredFault::StoreUnavailable)));
  ASSERT_TRUE(Take(TARVINE_INPUT_START, 10, 20, 30, 0));
  const QJsonObject started = View();
  const QJsonArray notices = started["notices"].toArray();
  ASSERT_EQ(notices.size(), 2);
  EXPECT_EQ(notices[0].toString().toStdString(),
            tarvine::UnreadableFileMessage(
                cardFace, tarvine::MemoryStorage::Reason(tarvine::StoredFault::StoreUnavailable)));
  EXPECT_EQ(notices[1].toString().toStdString(),
            tarvine::UnreadableFileMessage(
                settings, tarvine::MemoryStorage::Reason(tarvine::StoredFault::NotBytes)));
  EXPECT_TRUE(Checked(tarvine::Command::Autopause));

  ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::Autopause)));
  EXPECT_TRUE(View()["written"].toArray().isEmpty()) << "a changed option";
  ASSERT_TRUE(Take(TARVINE_INPUT_CLOSE));
  EXPECT_TRUE(View()["written"].toArray().isEmpty()) << "the window closed";
}

// A stored picture that cannot be read is a bitmap the loader refuses, as on the desktop.
TEST(WebModuleSession, AStoredPictureThatCannotBeReadIsNotValid) {
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_FILE, std::string(tarvine::kCardFaceFileName),
                       *tarvine::EncodeCardFace("back.bmp")));
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_UNREADABLE_PICTURE, "back.bmp", {},
                       static_cast<int>(tarvine::StoredFault::NotBytes)));
  ASSERT_TRUE(Take(TARVINE_INPUT_START, 10, 20, 30, 0));
  const QJsonObject box = View()["box"].toObject();
  EXPECT_EQ(box["kind"].toString(), "Error");
  EXPECT_EQ(box["text"].toString().toStdString(), tarvine::kInvalidBitmapMessage);
}

// The deck dialog's OK chooses only a picture the page handed over under a name ending in bmp,
// as the desktop's takes only a file that is there; a damaged picture gets the loader's message.
TEST(WebModuleSession, DeckAnswerTakesOnlyAHandedOverBitmap) {
  StartAndShow();
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_PICTURE, "back.bmp", SmallBitmap()));
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_PICTURE, "back.png", SmallBitmap()));
  Bytes damaged = SmallBitmap();
  damaged.resize(damaged.size() - 1);
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_PUT_PICTURE, "damaged.BMP", damaged));
  struct Case {
    const char* name;
    int ok;
    const char* then;  // the box that follows, or "" for none
    bool chosen;       // cardface.dat written
  };
  for (const Case& c : {Case{"back.bmp", 0, "", false}, Case{"other.bmp", 1, "", false},
                        Case{"back.png", 1, "", false}, Case{"damaged.BMP", 1, "Error", false},
                        Case{"back.bmp", 1, "", true}}) {
    ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::Deck)));
    ASSERT_EQ(View()["box"].toObject()["kind"].toString(), "DeckBack");
    ASSERT_TRUE(TakeWith(TARVINE_INPUT_DECK_ANSWER, c.name, {}, c.ok));
    const QJsonObject view = View();
    EXPECT_EQ(view["box"].toObject()["kind"].toString().toStdString(), c.then) << c.name;
    if (*c.then) {
      EXPECT_EQ(view["box"].toObject()["text"].toString().toStdString(),
                tarvine::kInvalidBitmapMessage);
      ASSERT_TRUE(Take(TARVINE_INPUT_ANSWER, 1));
    }
    const QJsonArray written = view["written"].toArray();
    ASSERT_EQ(written.size(), c.chosen ? 1 : 0) << c.name;
    if (c.chosen) {
      EXPECT_EQ(written[0].toObject()["name"].toString().toStdString(), tarvine::kCardFaceFileName);
      EXPECT_EQ(BytesOf(written[0].toObject()["bytes"]), *tarvine::EncodeCardFace(c.name));
      EXPECT_EQ(view["deckBackFile"].toString().toStdString(), c.name);
    }
  }
}

// The page gives every pointer input in client coordinates; the session must get each in the
// coordinates of the component that reports it, as the desktop's widgets give them: the carried
// cards follow the pointer exactly as they follow it on the desktop.
TEST(WebModuleSession, PointerInputReachesTheSessionAsTheDesktopGivesIt) {
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  tarvine::Session desktop(storage, decoder);
  desktop.Start(10, 20, 30, 0);
  desktop.Resize(401, 408);
  desktop.Show();
  StartAndShow();

  // A stack card of pile (2, 2), picked up and carried, first by the window, then by the image.
  const int x0 = 2 * 80 - 72 + 30;
  const int y0 = 2 * 85 - 80 + 35;
  const tarvine::PointerEvent press{
      tarvine::PointerSource::Window, tarvine::MouseButton::Left, {}, x0, y0, x0, y0};
  desktop.MouseDown(press);
  ASSERT_TRUE(Take(TARVINE_INPUT_POINTER_DOWN, 0, 0, x0, y0));
  ASSERT_TRUE(desktop.View().TempPicVisible);
  View();
  ASSERT_TRUE(Words().temp_pic_visible);
  for (int step = 1; step <= 4; ++step) {
    const int x = x0 + 7 * step;
    const int y = y0 + 5 * step;
    const tarvine::SessionView& was = desktop.View();
    const bool byImage = step > 2;
    const tarvine::PointerEvent move =
        byImage ? tarvine::PointerEvent{tarvine::PointerSource::TempPic,
                                        {},
                                        {},
                                        x - was.TempPic.left,
                                        y - was.TempPic.top,
                                        x,
                                        y}
                : tarvine::PointerEvent{tarvine::PointerSource::Window, {}, {}, x, y, x, y};
    desktop.MouseMove(move);
    ASSERT_TRUE(Take(TARVINE_INPUT_POINTER_MOVE, byImage ? 2 : 0, 0, x, y));
    const tarvine::Rect want = desktop.View().TempPic;
    View();
    const TarvineView& got = Words();
    EXPECT_EQ(TempPicOf(got), want) << "step " << step;
  }
}

// A finger's touch, moves and lift reach the session as they are: the carried image where the
// session's own touch puts it, step by step, and the drop where it lies.
TEST(WebModuleSession, TouchInputReachesTheSessionAsItIs) {
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  tarvine::Session session(storage, decoder);
  session.Start(10, 20, 30, 0);
  session.Resize(401, 408);
  session.Show();
  StartAndShow();

  const int x0 = 2 * 80 - 72 + 30;
  const int y0 = 2 * 85 - 80 + 35;
  session.TouchDown(x0, y0);
  ASSERT_TRUE(Take(TARVINE_INPUT_TOUCH_DOWN, x0, y0));
  for (int step = 1; step <= 4; ++step) {
    const int x = x0 + 20 * step;
    const int y = y0 + 30 * step;
    session.TouchMove(x, y);
    ASSERT_TRUE(Take(TARVINE_INPUT_TOUCH_MOVE, x, y));
    const tarvine::SessionView& want = session.View();
    ASSERT_TRUE(want.TempPicVisible);
    View();
    const TarvineView& got = Words();
    EXPECT_TRUE(got.temp_pic_visible) << "step " << step;
    EXPECT_EQ(TempPicOf(got), want.TempPic) << "step " << step;
  }
  session.TouchUp(x0 + 80, y0 + 120);
  ASSERT_TRUE(Take(TARVINE_INPUT_TOUCH_UP, x0 + 80, y0 + 120));
  const QJsonObject dropped = View();
  EXPECT_FALSE(Words().temp_pic_visible);
  const std::string table(session.View().TableDescription);
  EXPECT_EQ(dropped["description"].toObject()["table"].toString().toStdString(), table);
}

// Every number of the view is the session's own, after each of a few inputs that change them: the
// table of fields below is read as the page reads them, against a desktop session given the same
// inputs. The texts are new only where one changed: the places described anew, a caption, the
// clock, a box; a carried move or the cursor's step leaves them unread.
TEST(WebModuleSession, TheViewsNumbersAreTheSessions) {
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  tarvine::Session desktop(storage, decoder);
  using View = tarvine::SessionView;
  const auto bits = [](const View& v, bool tarvine::ItemState::*state) {
    std::uint32_t all = 0;
    for (std::size_t i = 0; i < v.Items.size(); ++i) {
      if (v.Items[i].*state) all |= 1u << i;
    }
    return static_cast<std::int32_t>(all);
  };
  struct Field {
    const char* name;
    std::int32_t TarvineView::*word;
    std::function<std::int32_t(const View&)> want;
  };
  const Field fields[] = {
      {"client_width", &TarvineView::client_width, [](const View& v) { return v.ClientWidth; }},
      {"table_height", &TarvineView::table_height, [](const View& v) { return v.TableBottom; }},
      {"temp_pic_left", &TarvineView::temp_pic_left, [](const View& v) { return v.TempPic.left; }},
      {"temp_pic_top", &TarvineView::temp_pic_top, [](const View& v) { return v.TempPic.top; }},
      {"temp_pic_right", &TarvineView::temp_pic_right,
       [](const View& v) { return v.TempPic.right; }},
      {"temp_pic_bottom", &TarvineView::temp_pic_bottom,
       [](const View& v) { return v.TempPic.bottom; }},
      {"temp_pic_visible", &TarvineView::temp_pic_visible,
       [](const View& v) { return static_cast<std::int32_t>(v.TempPicVisible); }},
      {"temp_pic_serial", &TarvineView::temp_pic_serial,
       [](const View& v) { return static_cast<std::int32_t>(v.TempPictureSerial); }},
      {"deal_left", &TarvineView::deal_left, [](const View& v) { return v.DealButton.left; }},
      {"deal_bottom", &TarvineView::deal_bottom, [](const View& v) { return v.DealButton.bottom; }},
      {"deal_enabled", &TarvineView::deal_enabled,
       [](const View& v) { return static_cast<std::int32_t>(v.DealButtonEnabled); }},
      {"pause_right", &TarvineView::pause_right, [](const View& v) { return v.PauseButton.right; }},
      {"pause_top", &TarvineView::pause_top, [](const View& v) { return v.PauseButton.top; }},
      {"items_enabled", &TarvineView::items_enabled,
       [&](const View& v) { return bits(v, &tarvine::ItemState::Enabled); }},
      {"items_visible", &TarvineView::items_visible,
       [&](const View& v) { return bits(v, &tarvine::ItemState::Visible); }},
      {"items_checked", &TarvineView::items_checked,
       [&](const View& v) { return bits(v, &tarvine::ItemState::Checked); }},
      {"options1_checked", &TarvineView::options1_checked,
       [](const View& v) { return static_cast<std::int32_t>(v.Options1Checked); }},
      {"clock_time", &TarvineView::clock_time, [](const View& v) { return v.ClockTime; }},
      {"timer", &TarvineView::timer, [](const View& v) { return v.Timer1Interval; }},
      {"cheat_panel1_visible", &TarvineView::cheat_panel1_visible,
       [](const View& v) { return static_cast<std::int32_t>(v.CheatPnl1.Visible); }},
      {"cheat_panel2_right", &TarvineView::cheat_panel2_right,
       [](const View& v) { return v.CheatPnl2.Left + v.CheatPnl2.Width; }},
      {"cheat_list1_index", &TarvineView::cheat_list1_index,
       [](const View& v) { return v.CheatList1Index; }},
      {"popup_serial", &TarvineView::popup_serial,
       [](const View& v) { return static_cast<std::int32_t>(v.Popup.Serial); }},
      {"cursor_visible", &TarvineView::cursor_visible,
       [](const View& v) { return static_cast<std::int32_t>(v.CursorVisible); }},
      {"cursor_left", &TarvineView::cursor_left, [](const View& v) { return v.CursorFrame.left; }},
      {"cursor_bottom", &TarvineView::cursor_bottom,
       [](const View& v) { return v.CursorFrame.bottom; }},
      {"cursor_index", &TarvineView::cursor_index,
       [](const View& v) { return static_cast<std::int32_t>(v.CursorIndex); }},
      {"cursor_column", &TarvineView::cursor_column,
       [](const View& v) { return static_cast<std::int32_t>(v.CursorPlace.Column); }},
      {"cursor_row", &TarvineView::cursor_row,
       [](const View& v) { return static_cast<std::int32_t>(v.CursorPlace.Row); }},
      {"closed", &TarvineView::closed,
       [](const View& v) { return static_cast<std::int32_t>(v.Closed); }},
  };

  const int x0 = 2 * 80 - 72 + 30;
  const int y0 = 2 * 85 - 80 + 35;
  const tarvine::PointerEvent press{
      tarvine::PointerSource::Window, tarvine::MouseButton::Left, {}, x0, y0, x0, y0};
  const tarvine::PointerEvent move{tarvine::PointerSource::Window,
                                   tarvine::MouseButton::Left,
                                   {},
                                   x0 + 9,
                                   y0 + 4,
                                   x0 + 9,
                                   y0 + 4};
  struct Step {
    const char* what;
    std::function<void()> desktop;
    std::function<bool()> module;
    bool textsNew;
  };
  const Step steps[] = {
      {"the start", [&] { desktop.Start(10, 20, 30, 0); },
       [] { return Take(TARVINE_INPUT_START, 10, 20, 30, 0); }, true},
      {"a resize", [&] { desktop.Resize(433, 420); },
       [] { return Take(TARVINE_INPUT_RESIZE, 433, 420); }, true},
      {"the show", [&] { desktop.Show(); }, [] { return Take(TARVINE_INPUT_SHOW); }, true},
      {"a press on a card", [&] { desktop.MouseDown(press); },
       [&] { return Take(TARVINE_INPUT_POINTER_DOWN, 0, 0, x0, y0); }, true},
      {"a carried move", [&] { desktop.MouseMove(move); },
       [&] { return Take(TARVINE_INPUT_POINTER_MOVE, 0, 0, x0 + 9, y0 + 4); }, false},
      {"a key", [&] { desktop.KeyDown(tarvine::PlayKey::Right, false); },
       [] { return Take(TARVINE_INPUT_KEY, static_cast<int>(tarvine::PlayKey::Right), 0); }, false},
      {"an action on a place", [&] { desktop.ActAt(desktop.View().Places[3].At); },
       [] { return Take(TARVINE_INPUT_ACT_ON_PLACE, 3); }, true},
      {"Drag Cards", [&] { desktop.Choose(tarvine::Command::DragCards); },
       [] { return Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::DragCards)); },
       true},
      {"a tick", [&] { desktop.Tick(); }, [] { return Take(TARVINE_INPUT_TICK); }, true},
      {"Pause", [&] { desktop.Choose(tarvine::Command::Pause); },
       [] { return Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::Pause)); }, true},
      {"the close", [&] { desktop.Close(); }, [] { return Take(TARVINE_INPUT_CLOSE); }, true},
  };
  std::uint32_t serial = 0;
  for (const Step& step : steps) {
    step.desktop();
    ASSERT_TRUE(step.module()) << step.what;
    const TarvineView& got = *tarvine_view();
    const View& want = desktop.View();
    for (const Field& field : fields) {
      EXPECT_EQ(got.*field.word, field.want(want)) << field.name << " after " << step.what;
    }
    std::vector<tarvine::Rect> redrawn;
    for (int i = 0; i < got.redrawn_count; ++i) {
      const std::int32_t* r = got.redrawn + 4 * i;
      redrawn.push_back({r[0], r[1], r[2], r[3]});
    }
    EXPECT_EQ(redrawn, want.Redrawn) << "the parts drawn after " << step.what;
    EXPECT_EQ(got.texts_serial != serial, step.textsNew) << "the texts after " << step.what;
    serial = got.texts_serial;
  }
}

}  // namespace

namespace {

// Each case starts a fresh game in a process of its own, as ctest runs it: one test, one start.
TEST(WebModuleSession, StartsAtTheDealItsTextNumbersAndTellsItsNumber) {
  for (const char* refused : {"", "12a", "4294967296", "-1"}) {
    EXPECT_FALSE(TakeWith(TARVINE_INPUT_START_AT_DEAL, refused)) << '"' << refused << '"';
  }
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_START_AT_DEAL, "2442628581"));
  EXPECT_FALSE(Take(TARVINE_INPUT_START, 10, 20, 30, 0)) << "a second start";
  ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, 401, 408));
  EXPECT_EQ(tarvine_view()->deal_number, 2442628581u);
  ASSERT_TRUE(Take(TARVINE_INPUT_COMMAND, CommandNumber(tarvine::Command::Deal)));
  EXPECT_NE(tarvine_view()->deal_number, 2442628581u);
}

// H hands out the search, which goes on slice by slice until it answers with a move; the view
// tells of the search until then, and of the second ring after.
TEST(WebModuleSession, TheHintsSearchGoesOnInSlicesUntilItAnswers) {
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_START_AT_DEAL, "2442628581"));
  ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, 401, 408));
  EXPECT_FALSE(Take(TARVINE_INPUT_HINT_WORK, 0));
  EXPECT_FALSE(Take(TARVINE_INPUT_HINT_WORK, 1001));
  View();
  EXPECT_FALSE(lastView->hint_searching);
  ASSERT_TRUE(Take(TARVINE_INPUT_KEY, static_cast<int>(tarvine::PlayKey::Hint)));
  QJsonObject texts = View();
  ASSERT_TRUE(lastView->hint_searching);
  for (int slices = 0; lastView->hint_searching && slices < 100000; ++slices) {
    ASSERT_TRUE(Take(TARVINE_INPUT_HINT_WORK, 1));
    texts = View();
  }
  EXPECT_FALSE(lastView->hint_searching);
  EXPECT_TRUE(lastView->hint_visible);
  EXPECT_LT(lastView->hint_left, lastView->hint_right);
  EXPECT_TRUE(texts["announcement"].toString().startsWith("Move the "))
      << texts["announcement"].toString().toStdString();
  ASSERT_TRUE(Take(TARVINE_INPUT_KEY, static_cast<int>(tarvine::PlayKey::Down)));
  View();
  EXPECT_FALSE(lastView->hint_visible);
}

TEST(WebModuleSession, AKeyBetweenSlicesCancelsTheHintsSearch) {
  ASSERT_TRUE(TakeWith(TARVINE_INPUT_START_AT_DEAL, "275067758"));
  ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, 401, 408));
  ASSERT_TRUE(Take(TARVINE_INPUT_KEY, static_cast<int>(tarvine::PlayKey::Hint)));
  View();
  ASSERT_TRUE(lastView->hint_searching);
  ASSERT_TRUE(Take(TARVINE_INPUT_KEY, static_cast<int>(tarvine::PlayKey::Right)));
  View();
  EXPECT_FALSE(lastView->hint_searching);
  ASSERT_TRUE(Take(TARVINE_INPUT_HINT_WORK, 1));
  const QJsonObject after = View();
  EXPECT_FALSE(lastView->hint_visible);
  EXPECT_FALSE(after.contains("announcement"));
}

}  // namespace
