// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arrays/array1.h"

#include <gtest/gtest.h>

// A build asked for live asserts (TARVINE_ASSERTS) that still has NDEBUG would check no bounds
// and pass the tests below unseen.
#if defined(TARVINE_ASSERTS_LIVE) && defined(NDEBUG)
#error "TARVINE_ASSERTS is on, yet NDEBUG is defined: the bounds of Array1 go unchecked"
#endif

namespace tarvine {
namespace {

TEST(Array1Test, IndexOneIsTheFirstItemAndNTheLast) {
  Array1<int, 4> a;
  for (int i = 1; i <= 4; ++i) a[i] = 10 * i;
  EXPECT_EQ(a.items, (std::array<int, 4>{10, 20, 30, 40}));
  const Array1<int, 4>& c = a;
  EXPECT_EQ(c[1], 10);
  EXPECT_EQ(c[4], 40);
}

#ifndef NDEBUG
TEST(Array1DeathTest, AnIndexOutsideOneToNStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int index : {0, -1, 5, 100}) {
    SCOPED_TRACE(index);
    Array1<int, 4> a;
    const Array1<int, 4>& c = a;
    EXPECT_DEATH(a[index] = 1, "i >= 1 && i <= N");
    EXPECT_DEATH((void)c[index], "i >= 1 && i <= N");
  }
}
#endif

}  // namespace
}  // namespace tarvine
