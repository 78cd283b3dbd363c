// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/cheat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/layout/pointer.h"
#include "recording_window.h"

namespace tarvine {
namespace {

// Checks the cheat mode, in which cards and the clock are edited through two pop-up lists. A right
// click goes through CheatMouseDown, which stores the addressed pile in CheatCol and CheatRow;
// OpenSuitList then shows the first list, a suit click puts a base card number in CheatCard and
// opens the second, and a rank click edits the stored pile. The tests drive these steps by setting
// ItemIndex and calling the handlers. CheatState carries the choice between calls, Game holds the
// cards and the clock, and a RecordingWindow collects the redraw calls that an edit makes.
constexpr int Spades = 0, Hearts = 1, Clubs = 2, Diamonds = 3;

// A dealt game in cheat mode.
Game CheatGame() {
  Game game;
  // A fixed generator state set before Deal gives the same cards in each run. CheatMode is set
  // last, so it holds whatever Deal does with the flag.
  game.Rng.SetState(0x0BADF00Du);
  RecordingWindow window;
  Deal(game, window);
  game.CheatMode = true;
  return game;
}

void SetReserve(Game& game, const std::vector<int>& cards) {
  // The reserve is Deck[1] to Deck[ReserveCount]; slots beyond the count keep their old cards and
  // do not belong to it. Pass the cards in ascending order, which the insertion test expects to be
  // kept.
  game.ReserveCount = static_cast<std::int16_t>(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    game.Deck[static_cast<int>(i) + 1] = static_cast<CardRef>(cards[i]);
  }
}

std::vector<int> Reserve(const Game& game) {
  std::vector<int> cards;
  for (int i = 1; i <= game.ReserveCount; ++i) cards.push_back(game.Deck[i]);
  return cards;
}

// Selects the item first, as a list does before it reports the click. Not for WinGameItem, for
// which CheatList1Click returns true and the check here would fail.
void Click1(Game& game, CheatState& cheat, int item) {
  cheat.CheatList1.ItemIndex = item;
  EXPECT_FALSE(CheatList1Click(game, cheat)) << "a click the caller carries out";
}

// The click handler runs before the double-click handler, so one double click applies both: a time
// item moves the clock by 1 and then by 9 more.
void DoubleClick1(Game& game, CheatState& cheat, int item) {
  Click1(game, cheat, item);
  CheatList1DblClick(game, cheat);
}

// A suit in the suit list, then a rank (1 to 13) in the rank list.
void ChooseCard(Game& game, CheatState& cheat, WindowEffects& window, int suit, int rank) {
  // The suit click sets CheatCard to 13 * suit and the rank adds 1 to 13, so Hearts 7 is 13 + 7 =
  // 20. CardNumber counts suits from 1 instead: the same card is CardNumber(2, 7).
  Click1(game, cheat, suit);
  cheat.CheatList2.ItemIndex = rank - 1;
  CheatList2Click(game, cheat, window);
}

TEST(CheatGesture, NeedsShiftAndAltWithAutopauseOff) {
  struct Case {
    bool autopause, shift, alt, asks;
  };
  for (const Case& c : {Case{false, true, true, true}, Case{false, true, false, false},
                        Case{false, false, true, false}, Case{false, false, false, false},
                        Case{true, true, true, false}}) {
    EXPECT_EQ(CheatGestureAsks(c.autopause, c.shift, c.alt), c.asks)
        << c.autopause << c.shift << c.alt;
  }
}

TEST(CheatGesture, ConfirmedEntryHoldsTheClockAndKeepsItsDisplay) {
  Game game;
  // Starts from a running interval so that the later 0 shows that entry stopped the timer; the
  // clock value and its display both stay at 42.
  game.Window.Timer1Interval = 1000;
  game.Window.Panel1Time = 42;
  game.ElapsedTime = 42;
  EnterCheatMode(game);
  EXPECT_TRUE(game.CheatMode);
  EXPECT_EQ(game.Window.Timer1Interval, 0);
  EXPECT_EQ(game.Window.Timer1Tag, 0);
  EXPECT_EQ(game.ElapsedTime, 42);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: 42 ");
}

// What the pointer mapping assigns; a coordinate it leaves unassigned keeps its value.
struct Address {
  std::optional<std::int16_t> col, row;
};

// keptCol and keptRow are what an earlier click left in CheatState, mapped is what the locator
// assigns this time, and col and row are what must be stored afterwards.
struct RightClickCase {
  const char* name;
  bool cheatMode;
  std::int16_t keptCol, keptRow;
  Address mapped;
  int reserveCount;
  CheatMenu menu;
  std::int16_t col, row;
  bool add1, remove1;  // only checked for the popup
};

void PrintTo(const RightClickCase& c, std::ostream* os) { *os << c.name; }

class CheatRightClick : public ::testing::TestWithParam<RightClickCase> {};

TEST_P(CheatRightClick, OpensTheMenuForTheAddressedPile) {
  const RightClickCase& c = GetParam();
  Game game = CheatGame();
  game.CheatMode = c.cheatMode;
  game.ReserveCount = static_cast<std::int16_t>(c.reserveCount);
  game.Pile(1, 3).Empty = false;  // a build pile with a run
  game.Pile(3, 4).Empty = true;   // a used-up stack
  game.Pile(3, 4).StackIndex = 7;
  CheatState cheat;
  cheat.CheatCol = c.keptCol;
  cheat.CheatRow = c.keptRow;
  // Stands in for the real mapping and ignores the point 100, 100. An empty optional leaves the
  // reference as it came in, which is how a kept coordinate reaches the result.
  const PileLocator locate = [&](std::int16_t& col, std::int16_t& row) {
    if (c.mapped.col) col = *c.mapped.col;
    if (c.mapped.row) row = *c.mapped.row;
  };

  // The coordinates are stored even when no menu opens: EmptyBuildPile returns None yet leaves 4,
  // 2. Outside cheat mode they stay 0, 0, so the mode is tested before the mapping takes effect.
  EXPECT_EQ(CheatMouseDown(game, cheat, 100, 100, locate), c.menu);

  EXPECT_EQ(cheat.CheatCol, c.col);
  EXPECT_EQ(cheat.CheatRow, c.row);
  EXPECT_EQ(cheat.CheatPnl1.Visible, c.menu == CheatMenu::SuitList);
  if (c.menu == CheatMenu::ReservePopup) {
    EXPECT_EQ(cheat.Add1Enabled, c.add1);
    EXPECT_EQ(cheat.Remove1Enabled, c.remove1);
  }
}

using CM = CheatMenu;
// Column 5 is the reserve, where Add needs fewer than 16 cards and Remove at least one. Columns 1
// to 4 open the suit list only for a pile that still has cards; a slot without a pile, such as 2,
// 1 or the left-over row 9 in column 1, opens nothing.
INSTANTIATE_TEST_SUITE_P(
    RightClicks, CheatRightClick,
    ::testing::Values(
        RightClickCase{"OutsideCheatMode", false, 0, 0, {1, 3}, 16, CM::None, 0, 0, true, true},
        RightClickCase{"FullReserve", true, 0, 0, {5, 4}, 16, CM::ReservePopup, 5, 4, false, true},
        RightClickCase{"EmptyReserve", true, 0, 0, {5, 0}, 0, CM::ReservePopup, 5, 0, true, false},
        RightClickCase{"PartReserve", true, 0, 0, {5, 2}, 9, CM::ReservePopup, 5, 2, true, true},
        RightClickCase{"BuildPileWithRun", true, 0, 0, {1, 3}, 16, CM::SuitList, 1, 3, true, true},
        RightClickCase{"StackWithCards", true, 0, 0, {2, 3}, 16, CM::SuitList, 2, 3, true, true},
        RightClickCase{"EmptyBuildPile", true, 0, 0, {4, 2}, 16, CM::None, 4, 2, true, true},
        RightClickCase{"UsedUpStack", true, 0, 0, {3, 4}, 16, CM::None, 3, 4, true, true},
        RightClickCase{"DealButtonSlot", true, 0, 0, {2, 1}, 16, CM::None, 2, 1, true, true},
        RightClickCase{
            "RowKeptBelowTheGrid", true, 1, 3, {2, {}}, 16, CM::SuitList, 2, 3, true, true},
        RightClickCase{"ColumnKeptLeftOfTheGrid",
                       true,
                       5,
                       1,
                       {{}, 3},
                       16,
                       CM::ReservePopup,
                       5,
                       3,
                       false,
                       true},
        RightClickCase{
            "LeftOverRowOffTheGrid", true, 5, 9, {1, {}}, 16, CM::None, 1, 9, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Two right-clicks in a row through the real pointer mapping: the second keeps whatever
// coordinate the mapping leaves alone.
TEST(CheatRightClick, KeepsTheCoordinatesTheMappingLeavesAlone) {
  struct Case {
    const char* name;
    std::int16_t x1, y1, x2, y2;
    CheatMenu menu;
    std::int16_t col, row;
  };
  // The first click of the last case lands in reserve row 9. The second, at x = 20 and y = 360,
  // sets column 1 but lies below the row bands, so row 9 stays and no menu opens.
  for (const Case& c : {
           Case{"BelowTheLastRowBandKeepsTheRow", 20, 200, 100, 360, CheatMenu::SuitList, 2, 3},
           Case{"LeftOfTheFirstColumnKeepsTheReserve", 350, 10, 3, 100, CheatMenu::ReservePopup, 5,
                2},
           Case{"LeftOverReserveRowOpensNothing", 350, 150, 20, 360, CheatMenu::None, 1, 9},
       }) {
    Game game = CheatGame();
    game.Pile(1, 3).Empty = false;
    CheatState cheat;
    // Both clicks share one CheatState, so coordinates carry over from the first to the second
    // while the lists start hidden each time.
    auto rightClick = [&](std::int16_t x, std::int16_t y) {
      HideCheatLists(cheat);
      return CheatMouseDown(game, cheat, x, y, [&](std::int16_t& col, std::int16_t& row) {
        GetPileCoordinates(x, y, game.Window.ClientWidth, game.ReserveCount,
                           game.Window.TempPicVisible, col, row);
      });
    };
    rightClick(c.x1, c.y1);
    EXPECT_EQ(rightClick(c.x2, c.y2), c.menu) << c.name;
    EXPECT_EQ(cheat.CheatCol, c.col) << c.name;
    EXPECT_EQ(cheat.CheatRow, c.row) << c.name;
  }
}

// side is the value expected in CheatPnl1.Tag: 0 when the lists open to the right of the point, 1
// when they open to the left.
struct PlacementCase {
  const char* name;
  std::int16_t x, y;
  int suit;
  std::int16_t suitsLeft, suitsTop;
  std::int32_t side;
  std::int16_t ranksLeft, ranksTop;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class CheatListPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CheatListPlacement, ListsFitBesideThePointAndInsideTheTable) {
  const PlacementCase& c = GetParam();
  Game game = CheatGame();
  CheatState cheat;
  OpenSuitList(game.Window, cheat, c.x, c.y);
  EXPECT_TRUE(cheat.CheatPnl1.Visible);
  EXPECT_FALSE(cheat.CheatPnl2.Visible);
  EXPECT_EQ(cheat.CheatPnl1.Left, c.suitsLeft);
  EXPECT_EQ(cheat.CheatPnl1.Top, c.suitsTop);
  EXPECT_EQ(cheat.CheatPnl1.Tag, c.side);

  Click1(game, cheat, c.suit);
  EXPECT_TRUE(cheat.CheatPnl1.Visible);
  EXPECT_TRUE(cheat.CheatPnl2.Visible);
  EXPECT_EQ(cheat.CheatPnl2.Left, c.ranksLeft);
  EXPECT_EQ(cheat.CheatPnl2.Top, c.ranksTop);
  EXPECT_EQ(cheat.CheatCard, 13 * c.suit);
}

// The suit panel is 78 wide and 115 high, the rank panel 50 wide: at x = 350 they land at 350 - 78
// = 272 and 272 - 50 = 222. The side is chosen for both lists at once, so x = 273 goes right and
// 274 left. The rank list starts level with the chosen suit, 16 pixels an item (Clubs: 100 + 32 =
// 132), but no lower than 174.
INSTANTIATE_TEST_SUITE_P(
    Placements, CheatListPlacement,
    ::testing::Values(PlacementCase{"RightAndBelow", 100, 100, Clubs, 100, 100, 0, 178, 132},
                      PlacementCase{"LeftAndAbove", 350, 300, Diamonds, 272, 185, 1, 222, 174},
                      PlacementCase{"BothListsJustFitRight", 273, 50, Spades, 273, 50, 0, 351, 50},
                      PlacementCase{"OnePixelTooFarRight", 274, 50, Spades, 196, 50, 1, 146, 50},
                      PlacementCase{"SuitsJustFitBelow", 10, 272, Spades, 10, 272, 0, 88, 174},
                      PlacementCase{"OnePixelTooLow", 10, 273, Hearts, 10, 158, 0, 88, 174},
                      PlacementCase{"RanksLevelWithSuit", 10, 0, Hearts, 10, 0, 0, 88, 16}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CheatLists, ItemAtPoint) {
  const CheatState cheat;
  struct Case {
    const CheatList& list;
    std::int16_t x, y;
    int item;
  };
  // The item is y / 16, so 111 gives 6 and 112 gives 7. The suit list is 113 high with 7 items, so
  // its last pixel row yields 7, one past the end, and the rank list likewise yields 13 at y =
  // 210. The hover handlers turn such a value into -1.
  for (const Case& c : {Case{cheat.CheatList1, 0, 0, 0}, Case{cheat.CheatList1, 75, 15, 0},
                        Case{cheat.CheatList1, 40, 16, 1}, Case{cheat.CheatList1, 75, 111, 6},
                        Case{cheat.CheatList1, 10, 112, 7}, Case{cheat.CheatList1, 76, 0, -1},
                        Case{cheat.CheatList1, 0, 113, -1}, Case{cheat.CheatList1, -1, 5, -1},
                        Case{cheat.CheatList2, 0, 207, 12}, Case{cheat.CheatList2, 47, 210, 13},
                        Case{cheat.CheatList2, 0, 211, -1}, Case{cheat.CheatList2, 48, 20, -1}}) {
    EXPECT_EQ(ItemAtPoint(c.list, c.x, c.y), c.item)
        << c.x << ", " << c.y << " in a list of " << c.list.Count;
  }
}

TEST(CheatLists, HoverOverSuitsClearsTheRankUnlessTheRankListIsOpen) {
  CheatState cheat;
  cheat.CheatList2.ItemIndex = 5;
  CheatList1MouseMove(cheat, 10, 20);
  EXPECT_EQ(cheat.CheatList1.ItemIndex, Hearts);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, -1);

  cheat.CheatList2.ItemIndex = 5;
  // 30 / 16 is still item 1, and a move within one item must not clear the rank again.
  CheatList1MouseMove(cheat, 10, 30);  // still on Hearts
  EXPECT_EQ(cheat.CheatList2.ItemIndex, 5);

  cheat.CheatPnl2.Visible = true;
  // 40 / 16 is item 2, Clubs, yet Hearts stays selected: while the rank list is open, moving over
  // other suits must not change the chosen one.
  CheatList1MouseMove(cheat, 10, 40);
  EXPECT_EQ(cheat.CheatList1.ItemIndex, Hearts);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, 5);

  cheat.CheatPnl2.Visible = false;
  CheatList1MouseMove(cheat, 10, 112);  // below the last item
  EXPECT_EQ(cheat.CheatList1.ItemIndex, -1);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, -1);
}

TEST(CheatLists, HoverOverRanksSelectsTheRankOrNothing) {
  CheatState cheat;
  CheatList2MouseMove(cheat, 10, 16 * 10 + 3);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, 10);
  EXPECT_EQ(CheatList2Items[10], "Jack");
  CheatList2MouseMove(cheat, 10, 209);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, -1);
  CheatList2MouseMove(cheat, 10, 16 * 12);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, 12);
  CheatList2MouseMove(cheat, -3, 20);
  EXPECT_EQ(cheat.CheatList2.ItemIndex, -1);
}

struct ClockItemCase {
  const char* name;
  std::int32_t start;
  std::vector<std::pair<int, bool>> clicks;  // item, and whether the click is a double click
  std::int32_t elapsed;
  const char* caption;
};

void PrintTo(const ClockItemCase& c, std::ostream* os) { *os << c.name; }

class CheatClockItems : public ::testing::TestWithParam<ClockItemCase> {};

TEST_P(CheatClockItems, MoveTheClock) {
  const ClockItemCase& c = GetParam();
  Game game = CheatGame();
  CheatState cheat;
  OpenSuitList(game.Window, cheat, 100, 100);
  // Only ElapsedTime is set, not the display, so the caption shows that the click itself rewrote
  // Panel1Time.
  game.ElapsedTime = c.start;
  for (auto [item, twice] : c.clicks) {
    if (twice) {
      DoubleClick1(game, cheat, item);
    } else {
      Click1(game, cheat, item);
    }
  }
  EXPECT_EQ(game.ElapsedTime, c.elapsed);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), c.caption);
  EXPECT_TRUE(cheat.CheatPnl1.Visible);
}

// A single click adds or takes 1 and then clamps to 0 to 9999. The double-click step of 9 is
// applied afterwards without a clamp, so 5 becomes 4 and then -5, and 9995 becomes 9996 and then
// 10005. The next click, even on a suit, brings the value back into range.
INSTANTIATE_TEST_SUITE_P(
    ClockItems, CheatClockItems,
    ::testing::Values(
        ClockItemCase{"MoreTime", 5, {{MoreTimeItem, false}}, 6, "Time: 6 "},
        ClockItemCase{"LessTime", 5, {{LessTimeItem, false}}, 4, "Time: 4 "},
        ClockItemCase{"MoreTimeAtCeiling", 9999, {{MoreTimeItem, false}}, 9999, "Time: 9999 "},
        ClockItemCase{"LessTimeAtZero", 0, {{LessTimeItem, false}}, 0, "Time: 0 "},
        ClockItemCase{"DoubleMoreTime", 5, {{MoreTimeItem, true}}, 15, "Time: 15 "},
        ClockItemCase{"DoubleLessTimeShowsMinus", 5, {{LessTimeItem, true}}, -5, "Time: -5 "},
        ClockItemCase{
            "NextClickClampsToZero", 5, {{LessTimeItem, true}, {Spades, false}}, 0, "Time: 0 "},
        ClockItemCase{
            "DoubleMoreTimePastCeiling", 9995, {{MoreTimeItem, true}}, 10005, "Time: 10005 "},
        ClockItemCase{"NextClickClampsToCeiling",
                      9995,
                      {{MoreTimeItem, true}, {Hearts, false}},
                      9999,
                      "Time: 9999 "},
        ClockItemCase{"DoubleClickOnSuitRewritesTheDisplay", 7, {{Clubs, true}}, 7, "Time: 7 "},
        ClockItemCase{"NoItemSelected", 7, {{-1, false}}, 7, "Time: 7 "}),
    [](const auto& param) { return std::string(param.param.name); });

// The session ends the game and deals before the click's clamp and display.
TEST(CheatClockItems, WinGameIsLeftToTheCallerWithTheClockUnclamped) {
  Game game = CheatGame();
  CheatState cheat;
  OpenSuitList(game.Window, cheat, 100, 100);
  // A negative value, as a double click on less time can leave, reveals any clamp made too early.
  game.ElapsedTime = -4;
  game.Window.Panel1Time = -4;
  // Set directly because Click1 expects false, and this item returns true to hand the work to the
  // caller.
  cheat.CheatList1.ItemIndex = WinGameItem;
  EXPECT_TRUE(CheatList1Click(game, cheat));
  EXPECT_EQ(game.ElapsedTime, -4);
  EXPECT_EQ(game.Window.Panel1Time, -4);
  EXPECT_TRUE(game.CheatMode);
  EXPECT_TRUE(cheat.CheatPnl1.Visible);
  // The caller's last step: -4 becomes 0 and only then reaches the display.
  ClampAndShowClock(game);
  EXPECT_EQ(ClockCaption(game.Window.Panel1Time), "Time: 0 ");
}

struct BuildPileCase {
  const char* name;
  CardRef bottom, top;
  int suit, rank;
  CardRef newBottom, newTop;
};

void PrintTo(const BuildPileCase& c, std::ostream* os) { *os << c.name; }

class CheatBuildPileEdit : public ::testing::TestWithParam<BuildPileCase> {};

TEST_P(CheatBuildPileEdit, ChangesOneEndAndTheSuit) {
  const BuildPileCase& c = GetParam();
  Game game = CheatGame();
  // Only the run that starts on a Jack, rank 11, goes to row 1; the others go to row 2.
  const std::int16_t row = game.Card(c.bottom).Rank > 10 ? 1 : 2;
  TPile& pile = game.Pile(4, row);
  pile.Empty = false;
  pile.BottomCard = c.bottom;
  pile.TopCard = c.top;
  CheatState cheat;
  cheat.CheatCol = 4;
  cheat.CheatRow = row;
  OpenSuitList(game.Window, cheat, 100, 100);
  RecordingWindow redraws;

  ChooseCard(game, cheat, redraws, c.suit, c.rank);

  EXPECT_EQ(pile.BottomCard, c.newBottom);
  EXPECT_EQ(pile.TopCard, c.newTop);
  EXPECT_FALSE(pile.Empty);
  EXPECT_EQ(redraws.calls, (std::vector<std::string>{"UpdatePile 4 " + std::to_string(row)}));
}

// The chosen rank moves one end of the run, and both ends take the chosen suit. With a run of 4 to
// 9, rank 2 lowers the bottom and 13 raises the top; rank 6, inside, cuts the top down to 6; rank
// 9 leaves 9 alone and rank 4 leaves 4 alone. On a single 7, rank 7 changes just the suit.
INSTANTIATE_TEST_SUITE_P(
    BuildPiles, CheatBuildPileEdit,
    ::testing::Values(BuildPileCase{"ExtendedDown", CardNumber(2, 4), CardNumber(2, 9), Clubs, 2,
                                    CardNumber(3, 2), CardNumber(3, 9)},
                      BuildPileCase{"TopRankAlone", CardNumber(2, 4), CardNumber(2, 9), Spades, 9,
                                    CardNumber(1, 9), CardNumber(1, 9)},
                      BuildPileCase{"CutAbove", CardNumber(2, 4), CardNumber(2, 9), Hearts, 6,
                                    CardNumber(2, 4), CardNumber(2, 6)},
                      BuildPileCase{"ExtendedUp", CardNumber(2, 4), CardNumber(2, 9), Diamonds, 13,
                                    CardNumber(4, 4), CardNumber(4, 13)},
                      BuildPileCase{"BottomRankAlone", CardNumber(2, 4), CardNumber(2, 9), Hearts,
                                    4, CardNumber(2, 4), CardNumber(2, 4)},
                      BuildPileCase{"SingleChangesSuit", CardNumber(3, 7), CardNumber(3, 7), Hearts,
                                    7, CardNumber(2, 7), CardNumber(2, 7)},
                      BuildPileCase{"SingleExtendedDown", CardNumber(3, 7), CardNumber(3, 7),
                                    Hearts, 3, CardNumber(2, 3), CardNumber(2, 7)},
                      BuildPileCase{"SingleExtendedUp", CardNumber(3, 7), CardNumber(3, 7), Hearts,
                                    12, CardNumber(2, 7), CardNumber(2, 12)},
                      BuildPileCase{"CourtRowTakesAnyRun", CardNumber(1, 11), CardNumber(1, 11),
                                    Diamonds, 1, CardNumber(4, 1), CardNumber(4, 11)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CheatEdits, ReserveInsertionKeepsCardOrder) {
  struct Case {
    std::vector<int> before;
    int suit, rank;
    std::vector<int> after;
  };
  const std::vector<int> reserve{3, 7, 15, 39};
  // Cards are ordered by number: Diamonds 1 is 39 + 1 = 40 and goes last, Spades 5 goes between 3
  // and 7. A duplicate is allowed, so a second 7 joins the first.
  for (const Case& c :
       {Case{reserve, Spades, 5, {3, 5, 7, 15, 39}}, Case{reserve, Spades, 7, {3, 7, 7, 15, 39}},
        Case{reserve, Diamonds, 1, {3, 7, 15, 39, 40}}, Case{reserve, Spades, 1, {1, 3, 7, 15, 39}},
        Case{{}, Hearts, 7, {20}}}) {
    Game game = CheatGame();
    SetReserve(game, c.before);
    CheatState cheat;
    cheat.CheatCol = 5;
    cheat.CheatRow = 2;
    OpenSuitList(game.Window, cheat, 100, 100);
    RecordingWindow redraws;
    ChooseCard(game, cheat, redraws, c.suit, c.rank);
    EXPECT_EQ(Reserve(game), c.after);
    EXPECT_EQ(redraws.calls, (std::vector<std::string>{"UpdatePile 5 2"}));
  }
}

// The lists that Add opened below 16 cards stay open across a deal and an undo, either of which
// fills the reserve again; a card chosen then must not make a seventeenth.
TEST(CheatEdits, AFullReserveTakesNoFurtherCard) {
  Game game = CheatGame();
  RecordingWindow window;
  CheatState cheat;
  const PileLocator onTheReserve = [](std::int16_t& col, std::int16_t& row) {
    col = 5;
    row = 1;
  };
  const auto add = [&] {
    ASSERT_EQ(CheatMouseDown(game, cheat, 380, 20, onTheReserve), CheatMenu::ReservePopup);
    ASSERT_TRUE(cheat.Add1Enabled);
    OpenSuitList(game.Window, cheat, 380, 20);
  };

  // Add with 12 cards in the reserve, then a deal, then the Ace of Spades.
  game.ReserveCount = 12;
  // The lists are now open on a reserve of 12, and Deal fills it back to 16 behind them.
  // Add1Enabled was worked out for 12 cards, so the refusal has to come when the rank is chosen.
  add();
  Deal(game, window);
  game.CheatMode = true;
  std::vector<int> full = Reserve(game);
  ASSERT_EQ(full.size(), 16u);
  ChooseCard(game, cheat, window, Spades, 1);
  EXPECT_EQ(Reserve(game), full);
  EXPECT_FALSE(cheat.CheatPnl1.Visible);
  EXPECT_FALSE(cheat.CheatPnl2.Visible);

  // Each cycle: a card moved out onto the empty build pile (1, 2), Remove down to 15, Add, Undo
  // (the reserve as before the move), a rank chosen.
  for (int cycle = 1; cycle <= 40; ++cycle) {
    SCOPED_TRACE(cycle);
    PickCard(game, window, 5, game.ReserveCount, 200, 200);
    ASSERT_FALSE(PlaceCard(game, window, 1, 2));
    ASSERT_FALSE(game.Pile(1, 2).Empty);
    cheat.CheatRow = 1;
    while (game.ReserveCount > 15) Remove1Click(game, cheat, window);
    add();
    Undo1Click(game, window);
    ASSERT_EQ(game.ReserveCount, 16);
    full = Reserve(game);
    ChooseCard(game, cheat, window, Hearts, 7);
    ASSERT_EQ(Reserve(game), full);
  }
}

TEST(CheatEdits, RemoveTakesTheAddressedReserveCard) {
  struct Case {
    std::int16_t row;
    std::vector<int> after;
    bool redrawn;
  };
  // Rows count from 1. Row 6 is past the three cards and takes the last one; row 0 addresses none,
  // so nothing is removed and nothing redrawn.
  for (const Case& c : {Case{2, {3, 7}, true}, Case{1, {5, 7}, true}, Case{3, {3, 5}, true},
                        Case{6, {3, 5}, true}, Case{0, {3, 5, 7}, false}}) {
    Game game = CheatGame();
    SetReserve(game, {3, 5, 7});
    CheatState cheat;
    cheat.CheatCol = 5;
    cheat.CheatRow = c.row;
    RecordingWindow redraws;
    Remove1Click(game, cheat, redraws);
    EXPECT_EQ(Reserve(game), c.after) << "row " << c.row;
    EXPECT_EQ(redraws.calls,
              c.redrawn ? std::vector<std::string>{"UpdatePile 5 1"} : std::vector<std::string>{})
        << "row " << c.row;
  }
}

TEST(CheatEdits, FaceDownStackCardIsReplacedInPlace) {
  Game game = CheatGame();
  TPile& stack = game.Pile(3, 3);
  stack.StackCards = {{21, 22, 23, 24, 25, 26}};
  // StackIndex names the current slot, counted from 1, so index 3 is the card 23 and the other
  // five must stay.
  stack.StackIndex = 3;
  stack.FaceUp = false;
  stack.Empty = false;
  CheatState cheat;
  cheat.CheatCol = 3;
  cheat.CheatRow = 3;
  OpenSuitList(game.Window, cheat, 100, 100);
  RecordingWindow redraws;

  ChooseCard(game, cheat, redraws, Spades, 12);

  EXPECT_EQ(stack.StackCards, (Array1<CardRef, 6>{{21, 22, CardNumber(1, 12), 24, 25, 26}}));
  EXPECT_EQ(stack.StackIndex, 3);
  EXPECT_FALSE(stack.FaceUp);
  EXPECT_FALSE(stack.Empty);
  EXPECT_EQ(redraws.calls, (std::vector<std::string>{"UpdatePile 3 3"}));
}

TEST(CheatEdits, UsedUpStackHasNoSlotToReplace) {
  Game game = CheatGame();
  TPile& stack = game.Pile(2, 2);
  stack.StackCards = {{21, 22, 23, 24, 25, 26}};
  // One past the six slots, the mark of a used-up stack; writing a card at this index would go
  // outside StackCards.
  stack.StackIndex = 7;
  stack.Empty = true;
  const TPile before = stack;
  CheatState cheat;
  cheat.CheatCol = 2;
  cheat.CheatRow = 2;
  OpenSuitList(game.Window, cheat, 100, 100);
  RecordingWindow redraws;
  ChooseCard(game, cheat, redraws, Hearts, 13);
  EXPECT_EQ(stack, before);
  EXPECT_FALSE(cheat.CheatPnl1.Visible);
}

TEST(CheatEdits, ListsLeftOpenOverADealEditTheNewGame) {
  Game game = CheatGame();
  game.Pile(1, 3).Empty = false;
  CheatState cheat;
  cheat.CheatCol = 1;
  cheat.CheatRow = 3;
  OpenSuitList(game.Window, cheat, 100, 100);
  RecordingWindow window;
  // Deal gets no CheatState, so the open lists and the stored pile 1, 3 outlast it and the edit
  // lands in the new game.
  Deal(game, window);
  ChooseCard(game, cheat, window, Clubs, 5);
  // The card is written into the pile that the deal emptied, but Empty stays set.
  EXPECT_TRUE(game.Pile(1, 3).Empty);
  EXPECT_EQ(game.Pile(1, 3).TopCard, CardNumber(3, 5));

  cheat.CheatCol = 2;
  cheat.CheatRow = 4;
  OpenSuitList(game.Window, cheat, 100, 100);
  Deal(game, window);
  ChooseCard(game, cheat, window, Diamonds, 11);
  // After a deal the stack is at slot 1, so that slot is the one replaced.
  EXPECT_EQ(game.Pile(2, 4).StackCards[1], CardNumber(4, 11));
  EXPECT_EQ(game.Pile(2, 4).StackIndex, 1);
}

TEST(CheatEdits, AnEditClosesBothListsAndClearsTheSuit) {
  Game game = CheatGame();
  game.Pile(1, 2).Empty = false;
  CheatState cheat;
  cheat.CheatCol = 1;
  cheat.CheatRow = 2;
  OpenSuitList(game.Window, cheat, 100, 100);
  RecordingWindow redraws;
  ChooseCard(game, cheat, redraws, Hearts, 5);
  EXPECT_FALSE(cheat.CheatPnl1.Visible);
  EXPECT_FALSE(cheat.CheatPnl2.Visible);
  EXPECT_EQ(cheat.CheatList1.ItemIndex, -1);
}

TEST(CheatEdits, ARankClickWithNoRankSelectedDoesNothing) {
  Game game = CheatGame();
  SetReserve(game, {3, 7});
  CheatState cheat;
  cheat.CheatCol = 5;
  OpenSuitList(game.Window, cheat, 100, 100);
  Click1(game, cheat, Hearts);
  cheat.CheatList2.ItemIndex = -1;
  RecordingWindow redraws;
  CheatList2Click(game, cheat, redraws);
  EXPECT_EQ(Reserve(game), (std::vector<int>{3, 7}));
  // The earlier suit click left the base 13 for Hearts; with no rank to add, CheatCard stays there
  // and both lists stay open.
  EXPECT_EQ(cheat.CheatCard, 13);
  EXPECT_TRUE(cheat.CheatPnl1.Visible);
  EXPECT_TRUE(cheat.CheatPnl2.Visible);
  EXPECT_TRUE(redraws.calls.empty());
}

}  // namespace
}  // namespace tarvine
