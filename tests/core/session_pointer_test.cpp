// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse play through the session where a front end could decide otherwise: a press that the
// carried image reports, and a press while cards are carried that no button holds.
#include <gtest/gtest.h>

#include "core/layout/cursor.h"
#include "core/layout/geometry.h"
#include "core/layout/places.h"
#include "core/session/session.h"
#include "session_player.h"
#include "support/dump.h"

namespace tarvine {
namespace {

constexpr int kWidth = geometry::InitialClientWidth;

struct Player : SessionPlayer {
  // A press or a release at client (x, y), reported by `source` at (ownX, ownY) in its own
  // coordinates.
  static PointerEvent At(int x, int y, PointerSource source = PointerSource::Window,
                         MouseButton button = MouseButton::Left, int ownX = -1, int ownY = -1) {
    return {source, button, {}, ownX < 0 ? x : ownX, ownY < 0 ? y : ownY, x, y};
  }
  void Click(ClientPoint at) {
    session.MouseDown(At(at.X, at.Y));
    session.MouseUp(At(at.X, at.Y));
  }
  // The cards of the first stack picked up by the cursor's key, the cursor left showing.
  void CarryByKey() {
    session.KeyDown(PlayKey::Down);
    session.KeyDown(PlayKey::Act);
  }
  Game Played() const {
    Game played = game;
    played.Window.TempPicLeft = 0;
    played.Window.TempPicTop = 0;
    return played;
  }
};

// The carried image takes a press and does nothing with it, whatever the button and whatever
// lies beneath: the game, the image's place and the cursor stay as they were.
TEST(SessionPointer, APressOverTheCarriedImageDoesNothing) {
  struct Case {
    bool dragCards;
    bool byKey;  // else picked up by the click interface's click
    MouseButton button;
  };
  for (const Case& c :
       {Case{true, true, MouseButton::Left}, Case{false, true, MouseButton::Left},
        Case{false, false, MouseButton::Left}, Case{true, true, MouseButton::Right}}) {
    SCOPED_TRACE(testing::Message() << "drag " << c.dragCards << ", by key " << c.byKey
                                    << ", button " << static_cast<int>(c.button));
    Player p;
    p.DealFrom(12345);
    if (!c.dragCards) p.session.Choose(Command::DragCards);
    if (c.byKey) {
      p.CarryByKey();
    } else {
      p.Click(PlacePoint(kWidth, kFirstStack));
    }
    ASSERT_TRUE(p.game.Window.TempPicVisible);
    const Game before = p.game;
    const SessionView& carried = p.session.View();
    const Rect image = carried.TempPic;
    const bool cursor = carried.CursorVisible;
    // The pointer over the stack the cards came from, a few pixels into the image.
    const ClientPoint stack = PlacePoint(kWidth, kFirstStack);
    p.session.MouseDown(Player::At(stack.X, stack.Y, PointerSource::TempPic, c.button, 3, 5));
    EXPECT_EQ(p.game, before) << Dump(p.game);
    const SessionView& after = p.session.View();
    EXPECT_EQ(after.TempPic, image);
    EXPECT_EQ(after.CursorVisible, cursor);
  }
}

// Cards picked up by a key with Drag Cards ticked are held by no button: a press then does what
// the click interface's press does, and its release drops the cards where it is, as a click
// would. The same key and click in the click interface leave the same game.
TEST(SessionPointer, ACarryThatNoButtonHoldsIsTheClickInterfaces) {
  const ClientPoint statusLine{150, geometry::InitialClientHeight - 8};
  for (const ClientPoint to :
       {PlacePoint(kWidth, {1, 2}), PlacePoint(kWidth, {1, 1}), PlacePoint(kWidth, {3, 3}),
        PlacePoint(kWidth, kFirstStack), PlacePoint(kWidth, {ReserveColumn, 1}), statusLine}) {
    SCOPED_TRACE(testing::Message() << "at " << to.X << ", " << to.Y);
    Player drag;
    Player click;
    click.session.Choose(Command::DragCards);
    for (Player* p : {&drag, &click}) {
      p->DealFrom(12345);
      p->CarryByKey();
      ASSERT_TRUE(p->game.Window.TempPicVisible);
    }
    const Game carried = drag.Played();
    drag.session.MouseDown(Player::At(to.X, to.Y));
    click.session.MouseDown(Player::At(to.X, to.Y));
    EXPECT_EQ(drag.Played(), carried) << "the press picks nothing up\n" << Dump(drag.game);
    EXPECT_FALSE(drag.session.View().CursorVisible) << "a press hides the cursor";
    drag.session.MouseUp(Player::At(to.X, to.Y));
    click.session.MouseUp(Player::At(to.X, to.Y));
    EXPECT_FALSE(drag.game.Window.TempPicVisible);
    EXPECT_EQ(drag.Played(), click.Played()) << Dump(drag.game) << "\n" << Dump(click.game);
  }
}

}  // namespace
}  // namespace tarvine
