// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/lowtimes.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarvine {
namespace {

// Checks the table of ten best times and the decisions taken when a game ends. PlanEndGame is
// given the time, the result, the old best and a table, and its answer is compared field by field;
// InsertLowTime then changes a table in place, and the tests read back times and names. The
// helpers here build a table from bare times and reduce one to its times again. Table places count
// from 1, and each built entry is named after its time, so a moved entry can be recognised.
LowTimes TableOfTimes(std::initializer_list<int> times) {
  LowTimes table;
  int i = 1;
  for (int t : times) table[i++] = {"P" + std::to_string(t), static_cast<std::int16_t>(t)};
  return table;
}

std::vector<int> TimesOf(const LowTimes& table) {
  std::vector<int> times;
  for (const TLowTime& e : table) times.push_back(e.Time);
  return times;
}

TEST(LowTimes, DefaultsAreKnockMeOffAtHundreds) {
  const LowTimes table = DefaultLowTimes();
  // Place 1 holds 100 and place 10 holds 1000, which is the time to beat in many cases below.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(table[i].Name, "Knock Me Off!");
    EXPECT_EQ(table[i].Time, i * 100);
  }
}

TEST(LowTimes, PlanFollowsTheEndOfGameSteps) {
  const LowTimes defaults = DefaultLowTimes();
  // A table that already holds the 350 of the first win, so its tenth time is 900 instead of 1000.
  const LowTimes after350 = [] {
    LowTimes t = DefaultLowTimes();
    InsertLowTime(t, {"New Player", 350});
    return t;
  }();
  const std::string best350 = "Good job!  Your time was 350.  You got a new personal best.";
  struct Case {
    const char* what;
    std::int32_t elapsed;
    bool won;
    std::int32_t best;
    LowTimes table;
    bool cheat;
    bool show;
    std::string message;
    bool newBest;
    bool record;
  };
  // A win above 0 brings the message when it beats the best or the tenth time. A time equal to the
  // tenth does not bring it alone, but is recorded if a new best does: 1000 against a best of 500
  // gives nothing, against 9999 both. Cheat mode keeps message and best but blocks the record.
  const Case cases[] = {
      {"first win of a run", 350, true, 9999, defaults, false, true, best350, true, true},
      {"second win, no best", 360, true, 350, after350, false, true,
       "Good job!  Your time was 360.", false, true},
      {"tie with an entry", 400, true, 350, after350, false, true, "Good job!  Your time was 400.",
       false, true},
      {"equal to tenth, no best", 1000, true, 500, defaults, false, false, "", false, false},
      {"equal to tenth and a best", 1000, true, 9999, defaults, false, true,
       "Good job!  Your time was 1000.  You got a new personal best.", true, true},
      {"above tenth but a best", 1200, true, 9999, defaults, false, true,
       "Good job!  Your time was 1200.  You got a new personal best.", true, false},
      {"cheat mode", 350, true, 9999, defaults, true, true, best350, true, false},
      {"above both", 1500, true, 1400, defaults, false, false, "", false, false},
      {"win at 0", 0, true, 9999, defaults, false, false, "", false, false},
      {"negative clock", -5, true, 9999, defaults, false, false, "", false, false},
      {"a loss", 350, false, 9999, defaults, false, false, "", false, false},
      {"tenth entry negative", 5, true, 9999,
       TableOfTimes({-9, -8, -7, -6, -5, -4, -3, -2, -1, -1}), false, true,
       "Good job!  Your time was 5.  You got a new personal best.", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EndGamePlan plan = PlanEndGame(c.elapsed, c.won, c.best, c.table, c.cheat);
    EXPECT_EQ(plan.ShowMessage, c.show);
    EXPECT_EQ(plan.Message, c.message);
    EXPECT_EQ(plan.RecordLowTime, c.record);
    EXPECT_EQ(plan.NewBestTime, c.newBest);
    // The label follows the new best, not the record: 1200 sets it without entering the table, and
    // 360 enters the table without setting it.
    EXPECT_EQ(plan.Label1Text, c.newBest ? "Time to beat: " + std::to_string(c.elapsed) : "");
  }
}

TEST(LowTimes, InsertionRanksTheNewerFirstOnATie) {
  struct Case {
    const char* what;
    LowTimes before;
    std::int16_t time;
    std::vector<int> after;
    int place;
  };
  // The newcomer goes above its equals: with 400 already at places 4 and 5 it takes place 4, and
  // ten sevens put it first. The former tenth entry drops out, even when its time is the same.
  const Case cases[] = {
      {"350 into the defaults",
       DefaultLowTimes(),
       350,
       {100, 200, 300, 350, 400, 500, 600, 700, 800, 900},
       4},
      {"tie at 400",
       TableOfTimes({100, 200, 300, 400, 400, 500, 600, 700, 800, 900}),
       400,
       {100, 200, 300, 400, 400, 400, 500, 600, 700, 800},
       4},
      {"best of all", DefaultLowTimes(), 1, {1, 100, 200, 300, 400, 500, 600, 700, 800, 900}, 1},
      {"equal to the tenth",
       DefaultLowTimes(),
       1000,
       {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
       10},
      {"all equal",
       TableOfTimes({7, 7, 7, 7, 7, 7, 7, 7, 7, 7}),
       7,
       {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LowTimes table = c.before;
    InsertLowTime(table, {"Newcomer", c.time});
    EXPECT_EQ(TimesOf(table), c.after);
    // Compares at each place, so a second copy of the newcomer would fail too.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(table[i].Name == "Newcomer", i == c.place) << i;
  }
}

TEST(LowTimes, InsertionMovesTheOldEntriesDownKeepingTheirNames) {
  LowTimes table = TableOfTimes({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
  // 350 takes place 4: P300 above it stays, P400 to P900 move down one, and P1000 is gone.
  InsertLowTime(table, {"Ann", 350});
  EXPECT_EQ(table[3].Name, "P300");
  EXPECT_EQ(table[5].Name, "P400");
  EXPECT_EQ(table[10].Name, "P900");
}

TEST(LowTimes, InsertionVisitsEveryPlaceOfAnUnorderedTable) {
  // A file may hold any order; the pass does not stop at the first smaller time.
  LowTimes table = TableOfTimes({900, 100, 800, 100, 100, 100, 100, 100, 100, 100});
  InsertLowTime(table, {"New", 500});
  // 500 ends up at places 1, 3 and 10: 900 moves from 1 to 2 and 800 from 3 to 4, each leaving 500
  // behind, while the former tenth time is replaced although it was smaller.
  EXPECT_EQ(TimesOf(table), (std::vector<int>{500, 900, 500, 800, 100, 100, 100, 100, 100, 500}));
  EXPECT_EQ(table[2].Name, "P900");
  EXPECT_EQ(table[4].Name, "P800");
}

TEST(LowTimes, WindowLinesAreNameFourBlanksAndTime) {
  LowTimes table = DefaultLowTimes();
  // An empty name still gets its four blanks, and a negative time keeps its sign.
  table[2] = {"", -3};
  table[3] = {"Zoë", 7};
  const std::vector<std::string> lines = LowTimesLines(table);
  ASSERT_EQ(lines.size(), 10u);
  // The lines count from 0 and the table from 1, so lines[1] shows table[2].
  EXPECT_EQ(lines[0], "Knock Me Off!    100");
  EXPECT_EQ(lines[1], "    -3");
  EXPECT_EQ(lines[2], "Zoë    7");
  EXPECT_EQ(lines[9], "Knock Me Off!    1000");
}

}  // namespace
}  // namespace tarvine
