// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's module interface, compiled natively: what it takes and refuses, and the view
// it hands over. ctest runs each test in a process of its own, so each starts a fresh game.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "core/pixels/canvas.h"
#include "deal_at.h"
#include "tarvine_web.h"

namespace {

bool Take(int kind, int a = 0, int b = 0, int c = 0, int d = 0) {
  return tarvine_input(kind, a, b, c, d) == 1;
}

TEST(WebModule, RefusesWhatItCannotTake) {
  EXPECT_FALSE(Take(0));
  EXPECT_FALSE(Take(999, 401, 408));
  EXPECT_FALSE(Take(TARVINE_INPUT_RESIZE, 401, 408)) << "a resize before the start";
  struct Clock {
    int hour, minute, second, millisecond;
  };
  for (const Clock& c : {Clock{24, 0, 0, 0}, Clock{0, 60, 0, 0}, Clock{0, 0, 60, 0},
                         Clock{0, 0, 0, 1000}, Clock{-1, 0, 0, 0}, Clock{0, 0, 0, -1}}) {
    EXPECT_FALSE(Take(TARVINE_INPUT_START, c.hour, c.minute, c.second, c.millisecond))
        << c.hour << ":" << c.minute << ":" << c.second << "." << c.millisecond;
  }
  EXPECT_TRUE(Take(TARVINE_INPUT_START, 23, 59, 59, 999));
  EXPECT_FALSE(Take(TARVINE_INPUT_START, 10, 20, 30, 0)) << "a second start";
  EXPECT_FALSE(Take(TARVINE_INPUT_RESIZE, 8193, 408));
  EXPECT_FALSE(Take(TARVINE_INPUT_RESIZE, 401, -1));
  EXPECT_TRUE(Take(TARVINE_INPUT_RESIZE, 8192, 408));
}

TEST(WebModule, ResizeKeepsTheWindowsMinimum) {
  ASSERT_TRUE(Take(TARVINE_INPUT_START, 10, 20, 30, 0));
  struct Case {
    int width, height, keptWidth, keptHeight;
  };
  for (const Case& c : {Case{100, 100, 370, 378}, Case{369, 500, 370, 500},
                        Case{600, 377, 600, 378}, Case{370, 378, 370, 378}}) {
    ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, c.width, c.height));
    const TarvineView& view = *tarvine_view();
    EXPECT_EQ(view.client_width, c.keptWidth) << c.width << " x " << c.height;
    EXPECT_EQ(view.client_height, c.keptHeight) << c.width << " x " << c.height;
    EXPECT_EQ(view.table_width, c.keptWidth);
    EXPECT_EQ(view.table_height, c.keptHeight - 21);
    EXPECT_EQ(view.base_width, c.keptWidth);
    EXPECT_EQ(view.base_height, c.keptHeight);
  }
}

// The view after a start-up and the first resize holds, as R G B A, what the desktop window's
// Base holds then; what changed is the whole of it once, then nothing until the next drawing.
TEST(WebModule, ViewHandsOverBaseAndWhatChanged) {
  ASSERT_TRUE(Take(TARVINE_INPUT_START, 10, 20, 30, 789));
  const TarvineView& created = *tarvine_view();
  EXPECT_EQ(created.client_width, 401);
  EXPECT_EQ(created.client_height, 408);
  ASSERT_TRUE(Take(TARVINE_INPUT_RESIZE, created.client_width, created.client_height));

  const TarvineView& view = *tarvine_view();
  EXPECT_EQ(view.changed_left, 0);
  EXPECT_EQ(view.changed_top, 0);
  EXPECT_EQ(view.changed_right, 401);
  EXPECT_EQ(view.changed_bottom, 408);
  const auto state = tarvine::SeedAtTimeOfDay("10:20:30.78");
  ASSERT_TRUE(state);
  const tarvine::Bitmap desktop = tarvine::TablesAlong(*state, {}).front();
  ASSERT_EQ(desktop.Width(), view.base_width);
  ASSERT_EQ(desktop.Height(), view.base_height);
  const std::size_t pixels = static_cast<std::size_t>(desktop.Width()) * desktop.Height();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* rgba = view.base_pixels + 4 * i;
    const tarvine::Rgb rgb = tarvine::PixelColour(desktop.Data()[i]);
    if (rgba[0] != rgb.r || rgba[1] != rgb.g || rgba[2] != rgb.b || rgba[3] != 255) ++differing;
  }
  EXPECT_EQ(differing, 0u);

  const TarvineView& again = *tarvine_view();
  EXPECT_LE(again.changed_right, again.changed_left);
  EXPECT_LE(again.changed_bottom, again.changed_top);
}

}  // namespace
