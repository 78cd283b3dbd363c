// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that ask for a box, with a scripted answer to each: what the session does with
// the answer is its own rule, whichever front end shows the box.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/art/dib.h"
#include "core/files/savefiles.h"
#include "core/layout/cursor.h"
#include "core/layout/places.h"
#include "core/rules/cheat.h"
#include "core/rules/lowtimes.h"
#include "core/session/session.h"
#include "core/session/texts.h"
#include "session_player.h"

namespace tarvine {
namespace {

// A 2 x 2 four-bit picture, which the core's reader takes.
std::vector<std::uint8_t> SmallBitmap() {
  PaletteImage image;
  image.Width = 2;
  image.Height = 2;
  image.BitsPerPixel = 4;
  image.Palette = StandardPalette16();
  image.Indices = {1, 2, 3, 4};
  return WriteDib(image);
}

// The deck dialog's OK chooses the name typed only when it names a picture that is there and
// ends in bmp, in any case; otherwise the dialog closes with nothing chosen. A chosen picture
// that cannot be read is reported and chooses nothing either.
TEST(SessionBoxes, TheDeckDialogChoosesOnlyABitmapThatIsThere) {
  struct Case {
    const char* name;
    bool ok;
    bool chosen;  // the back painted anew and "cardface.dat" written
    bool error;   // the loader's message follows
  };
  const Case cases[] = {
      {"back.bmp", true, true, false},    {"BACK.BMP", true, true, false},
      {"back.bmp", false, false, false},  {"other.bmp", true, false, false},
      {"back.png", true, false, false},   {"", true, false, false},
      {"damaged.bmp", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.name << "\" " << (c.ok ? "OK" : "Cancel"));
    SessionPlayer p;
    for (const char* name : {"back.bmp", "BACK.BMP", "back.png"}) {
      p.storage.pictures[name] = SmallBitmap();
    }
    std::vector<std::uint8_t> damaged = SmallBitmap();
    damaged.resize(damaged.size() - 1);
    p.storage.pictures["damaged.bmp"] = damaged;
    p.storage.writes.clear();
    const Bitmap face = p.session.art.FaceImage;

    p.session.Choose(Command::Deck);
    const Box* asked = p.session.View().PendingBox;
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Kind, BoxKind::DeckBack);
    p.session.Answer({c.ok, c.name});

    const SessionView& view = p.session.View();
    if (c.error) {
      ASSERT_NE(view.PendingBox, nullptr);
      EXPECT_EQ(view.PendingBox->Kind, BoxKind::Error);
      EXPECT_EQ(view.PendingBox->Text, kInvalidBitmapMessage);
      p.session.Answer({true, {}});
    }
    EXPECT_EQ(p.session.View().PendingBox, nullptr);
    EXPECT_EQ(p.session.art.FaceImage != face, c.chosen);
    EXPECT_EQ(p.storage.writes.size(), c.chosen ? 1u : 0u);
    if (c.chosen) {
      EXPECT_EQ(p.storage.files[std::string(kCardFaceFileName)], *EncodeCardFace(c.name));
    }
  }
}

// Every command that asks a box: the box it asks, and what its answer then does. Under the box
// the window takes no command: a Deal asked meanwhile deals nothing.
TEST(SessionBoxes, EachCommandsBoxAndWhatItsAnswerDoes) {
  const TLowTime ada{"Ada", 50};
  struct Case {
    Command command;
    bool ok;
    BoxKind kind;
    std::string_view caption;
    std::string_view text;
    BoxIcon icon;
    bool cleared;  // the low times back to the defaults
  };
  const Case cases[] = {
      {Command::ClearLowTimes, true, BoxKind::Confirm, kConfirmCaption, kClearLowTimesQuestion,
       BoxIcon::Question, true},
      {Command::ClearLowTimes, false, BoxKind::Confirm, kConfirmCaption, kClearLowTimesQuestion,
       BoxIcon::Question, false},
      {Command::ShowLowTimes, true, BoxKind::LowTimesWindow, kLowTimesCaption, "", BoxIcon::None,
       false},
      {Command::About, true, BoxKind::About, kAboutCaption, "", BoxIcon::None, false},
      {Command::Help, true, BoxKind::Help, "", kHelpDocument, BoxIcon::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "command " << static_cast<int>(c.command) << " " << (c.ok ? "OK" : "Cancel"));
    SessionPlayer p;
    p.session.lowTimes[1] = ada;
    p.session.Choose(c.command);
    const Box* asked = p.session.View().PendingBox;
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Kind, c.kind);
    EXPECT_EQ(asked->Caption, c.caption);
    EXPECT_EQ(asked->Text, c.text);
    EXPECT_EQ(asked->Icon, c.icon);
    if (c.kind == BoxKind::LowTimesWindow) {
      EXPECT_NE(p.session.LowTimesLines().front().find("Ada"), std::string::npos);
    }

    const Game before = p.game;
    p.session.Choose(Command::Deal);
    EXPECT_EQ(p.game, before) << "a command under the box";
    EXPECT_EQ(p.session.View().PendingBox->Serial, asked->Serial);

    p.session.Answer({c.ok, {}});
    EXPECT_EQ(p.session.View().PendingBox, nullptr);
    EXPECT_EQ(p.session.lowTimes == DefaultLowTimes(), c.cleared);
    EXPECT_EQ(p.session.lowTimes[1] == ada, !c.cleared);
  }
}

// Exit ends the game unrecorded and writes the settings, with no box; nothing comes after it.
TEST(SessionBoxes, ExitClosesWithoutABoxAndWritesTheSettings) {
  SessionPlayer p;
  p.session.Choose(Command::DragCards);
  p.storage.writes.clear();
  p.session.Choose(Command::Exit);
  const SessionView& view = p.session.View();
  EXPECT_EQ(view.PendingBox, nullptr);
  EXPECT_TRUE(view.Closed);
  EXPECT_EQ(p.storage.writes, (std::vector<std::string>{std::string(kSettingsFileName)}));
  Settings written;
  DecodeSettings(p.storage.files[std::string(kSettingsFileName)], written);
  EXPECT_FALSE(written.DragCards);
  p.session.Choose(Command::About);
  EXPECT_EQ(p.session.View().PendingBox, nullptr);
}

// The Deal button's cheat gesture (Shift and Alt held, Autopause off) asks its confirmation; OK
// enters cheat mode, Cancel does not, and without the gesture the press is the button's.
TEST(SessionBoxes, TheCheatGestureAsksBeforeCheatMode) {
  struct Case {
    bool autopause;
    Modifiers keys;
    bool ok;
    bool asks;
    bool cheating;
  };
  const Case cases[] = {
      {false, {true, false, true}, true, true, true},
      {false, {true, false, true}, false, true, false},
      {true, {true, false, true}, true, false, false},
      {false, {true, false, false}, true, false, false},
      {false, {false, true, true}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "autopause " << c.autopause << ", shift " << c.keys.Shift
                                    << ", ctrl " << c.keys.Ctrl << ", alt " << c.keys.Alt);
    SessionPlayer p;
    if (!c.autopause) p.session.Choose(Command::Autopause);
    const Rect deal = p.session.View().DealButton;
    const PointerEvent press{
        PointerSource::DealButton, MouseButton::Left, c.keys, 5, 5, deal.left + 5, deal.top + 5};
    EXPECT_EQ(p.session.DealButtonMouseDown(press), c.asks);
    const Box* asked = p.session.View().PendingBox;
    ASSERT_EQ(asked != nullptr, c.asks);
    if (asked) {
      EXPECT_EQ(asked->Kind, BoxKind::Confirm);
      EXPECT_EQ(asked->Caption, kInformationCaption);
      EXPECT_EQ(asked->Text, CheatConfirmation);
      EXPECT_EQ(asked->Icon, BoxIcon::Information);
      p.session.Answer({c.ok, {}});
    }
    EXPECT_EQ(p.game.CheatMode, c.cheating);
    EXPECT_EQ(p.session.View().Options1Checked, c.cheating);
  }
}

// In cheat mode a right press on a reserve card opens its popup there; Add opens the suit list
// at the pointer, where a hover selects, and Remove takes that card out, as the popup's items;
// under a box none of them does anything.
TEST(SessionBoxes, TheReservePopupsItemsUnderABoxAndOutside) {
  for (const bool underABox : {false, true}) {
    SCOPED_TRACE(underABox ? "under a box" : "no box");
    SessionPlayer p;
    p.DealFrom(12345);
    EnterCheatMode(p.game);
    const ClientPoint card = PlacePoint(SessionPlayer::kWidth, {ReserveColumn, 3});
    const std::uint32_t popups = p.session.View().Popup.Serial;
    p.session.MouseDown(
        {PointerSource::Window, MouseButton::Right, {}, card.X, card.Y, card.X, card.Y});
    ASSERT_EQ(p.session.View().Popup.Serial, popups + 1);
    if (underABox) p.session.Choose(Command::About);
    const std::int16_t reserve = p.game.ReserveCount;
    const TCard fourth = p.game.Card(p.game.Deck[4]);

    p.session.Add1Click(200, 100);
    const CheatPanel& suits = p.session.View().CheatPnl1;
    EXPECT_EQ(suits.Visible, !underABox);
    if (!underABox) {
      EXPECT_EQ(suits.Left, 200);
      EXPECT_EQ(suits.Top, 100);
    }
    p.session.CheatListMove(CheatListId::Suits, 5, 2 * CheatItemHeight + 1);
    EXPECT_EQ(p.session.View().CheatList1Index, underABox ? -1 : 2) << "the hover selects";
    p.session.Remove1Click();
    EXPECT_EQ(p.game.ReserveCount, underABox ? reserve : reserve - 1);
    EXPECT_EQ(p.game.Card(p.game.Deck[3]) == fourth, !underABox) << "the third card taken out";
  }
}

}  // namespace
}  // namespace tarvine
