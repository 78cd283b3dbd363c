// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that ask for a box, with a scripted answer to each: what the session does with
// the answer is its own rule, whichever front end shows the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/art/dib.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"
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

}  // namespace
}  // namespace tarvine
