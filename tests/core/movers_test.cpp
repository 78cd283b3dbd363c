// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/movers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvine {
namespace {

// Checks where a carried card image lands for a mouse move reported by the window, the Deal button
// or the image itself, and that a move changes nothing while no image is visible. Each table row
// gives a start position, a pointer and the expected place, and Move picks the handler under test
// by its Mover value.
enum class Mover { Form, DealButton, TempPic };

struct MoveCase {
  const char* name;
  Mover mover;
  std::int16_t width;  // of the carried image: 55 for one card, 69 for a run
  // The start matters for moves over the image, whose pointer is relative to it; the form results
  // do not depend on it.
  std::int16_t startLeft, startTop;
  std::int16_t x, y;
  std::int16_t left, top;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// The Deal button at the initial window size.
constexpr SenderOrigin DealButton{114, 16};

void Move(WindowState& window, Mover mover, std::int16_t x, std::int16_t y) {
  switch (mover) {
    case Mover::Form:
      FormMouseMove(window, x, y);
      break;
    case Mover::DealButton:
      FormMouseMove(window, x, y, DealButton);
      break;
    case Mover::TempPic:
      TempPicMouseMove(window, x, y);
      break;
  }
}

class Movers : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Movers, PlaceTheCarriedImage) {
  const MoveCase& c = GetParam();
  WindowState window;
  window.TempPicVisible = true;
  window.TempPicWidth = c.width;
  window.TempPicLeft = c.startLeft;
  window.TempPicTop = c.startTop;

  Move(window, c.mover, c.x, c.y);

  EXPECT_EQ(window.TempPicLeft, c.left);
  EXPECT_EQ(window.TempPicTop, c.top);
  EXPECT_TRUE(window.TempPicVisible);
}

using M = Mover;
// Form moves place the image at (x - 26, y - 40), so 200, 200 gives 174, 160, with 0 as the least
// value. The button adds its origin first: 60 + 114 - 26 = 148. Moves over the image add the
// start, 100 + 10 - 27 = 83, with 1 as the least value. At the right the width counts: a form move
// that snaps back ends at 401 (346 + 55, 332 + 69), an image move stops at 400 (345 + 55, 331 +
// 69).
INSTANTIATE_TEST_SUITE_P(
    Moves, Movers,
    ::testing::Values(
        MoveCase{"FormKeepsPointerOffset", M::Form, 55, 0, 0, 200, 200, 174, 160},
        MoveCase{"FormTopFlushAt40", M::Form, 55, 50, 50, 200, 40, 174, 0},
        MoveCase{"FormTopFollowsAt41", M::Form, 55, 50, 50, 200, 41, 174, 1},
        MoveCase{"FormLeftFlushAt26", M::Form, 55, 50, 50, 26, 200, 0, 160},
        MoveCase{"FormLeftFollowsAt27", M::Form, 55, 50, 50, 27, 200, 1, 160},
        MoveCase{"FormNegativeClampsFlush", M::Form, 55, 50, 50, -30, -30, 0, 0},
        MoveCase{"FormPastBottomAndRightFlush", M::Form, 55, 0, 0, 375, 348, 346, 307},
        MoveCase{"FormJustInsideBottomAndRight", M::Form, 55, 0, 0, 374, 347, 348, 307},
        MoveCase{"FormRunReachesPastRightEdge", M::Form, 69, 0, 0, 367, 200, 341, 160},
        MoveCase{"FormRunJumpsBackLeft", M::Form, 69, 0, 0, 368, 200, 332, 160},
        MoveCase{"DealButtonTranslated", M::DealButton, 55, 0, 0, 10, 5, 98, 0},
        MoveCase{"DealButtonTranslatedBelowTop", M::DealButton, 55, 0, 0, 60, 50, 148, 26},
        MoveCase{"TempPicCentresOnPointer", M::TempPic, 55, 100, 100, 10, 10, 83, 70},
        MoveCase{"TempPicTopOnePixelIn", M::TempPic, 55, 100, 35, 27, 0, 100, 1},
        MoveCase{"TempPicLeftOnePixelIn", M::TempPic, 55, 10, 100, 0, 40, 1, 100},
        MoveCase{"TempPicGreatestTop", M::TempPic, 55, 100, 300, 27, 50, 100, 306},
        MoveCase{"TempPicGreatestLeft", M::TempPic, 55, 340, 100, 40, 40, 345, 100},
        MoveCase{"TempPicTopJustAboveBottom", M::TempPic, 55, 100, 305, 27, 40, 100, 305},
        MoveCase{"TempPicRunGreatestLeft", M::TempPic, 69, 320, 100, 60, 40, 331, 100}),
    [](const auto& param) { return std::string(param.param.name); });

// (10, 5) on the Deal button is the client point (124, 21), which the form mover places
// exactly as a move reported by the window there.
TEST(Movers, DealButtonMoveEqualsClientMove) {
  WindowState fromButton;
  fromButton.TempPicVisible = true;
  WindowState fromForm = fromButton;
  FormMouseMove(fromButton, 10, 5, DealButton);
  FormMouseMove(fromForm, 124, 21);
  EXPECT_EQ(fromButton.TempPicLeft, fromForm.TempPicLeft);
  EXPECT_EQ(fromButton.TempPicTop, fromForm.TempPicTop);
  // The fixed value 124 - 26 is checked as well, since two images that both stayed put would also
  // be equal.
  EXPECT_EQ(fromForm.TempPicLeft, 98);
}

TEST(Movers, NothingCarriedChangesNothing) {
  for (Mover mover : {Mover::Form, Mover::DealButton, Mover::TempPic}) {
    WindowState window;
    const WindowState before = window;
    Move(window, mover, 200, 200);
    EXPECT_EQ(window.TempPicLeft, before.TempPicLeft);
    EXPECT_EQ(window.TempPicTop, before.TempPicTop);
    EXPECT_FALSE(window.TempPicVisible);
  }
}

}  // namespace
}  // namespace tarvine
