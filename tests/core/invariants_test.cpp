// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/invariants.h"

#include <string>

#include "model_fixture.h"

namespace tarvine {
namespace {

// Damages a freshly dealt game in one way at a time and checks that CheckInvariants reports it, or
// stays silent where the state is allowed. Each table row holds a function that alters the
// fixture's game and a piece of the expected report. The dealt game is restored before each row,
// so the faults do not add up. Cheat mode rows show which checks are relaxed and which remain.
class InvariantsTest : public ModelTest {};

TEST_F(InvariantsTest, FindsEachKindOfFault) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and reach the game through the
    // parameter.
    void (*corrupt)(InvariantsTest&);
    std::string fault;  // a part of the report; empty when all holds
  };
  const Case cases[] = {
      {"a fresh deal", [](InvariantsTest&) {}, ""},
      {"a card carried from a stack", [](InvariantsTest& t) { t.Pick(2, 2); }, ""},
      {"a run carried from the reserve", [](InvariantsTest& t) { t.Pick(5, 3); }, ""},
      {"a card on two piles",
       [](InvariantsTest& t) {
         TPile& p = t.game.Pile(1, 2);
         p.Empty = false;
         p.BottomCard = p.TopCard = t.game.Deck[1];  // still in the reserve too
       },
       "seen twice"},
      {"a card lost", [](InvariantsTest& t) { t.game.ReserveCount = 15; }, "lacks 1 cards"},
      {"a whole suit gone uncounted",
       [](InvariantsTest& t) {
         // Empties the reserve and the six stacks, then lays out three full suits. The diamonds
         // are nowhere, while CompletedSuits still says 0.
         t.game.ReserveCount = 0;
         for (int col = 2; col <= 3; ++col) {
           for (int row = 2; row <= 4; ++row) t.UseUpStack(col, row);
         }
         t.SetRun(1, 2, S, 1, 13);
         t.SetRun(1, 3, H, 1, 13);
         t.SetRun(1, 4, C, 1, 13);
       },
       "not completed"},
      {"the reserve out of order",
       [](InvariantsTest& t) { std::swap(t.game.Deck[3], t.game.Deck[4]); }, "out of order"},
      {"a reference past the records", [](InvariantsTest& t) { t.game.Deck[30] = 53; },
       "out of range"},
      {"a court pile starting low", [](InvariantsTest& t) { t.SetRun(4, 1, D, 9, 13); },
       "court pile"},
      {"the Deal button on while carrying",
       [](InvariantsTest& t) {
         t.Pick(2, 3);
         // Pick has just turned the button off, so this contradicts the card being carried.
         t.game.Window.DealButtonEnabled = true;
       },
       "Deal button"},
      {"cheat mode leaves the cards alone",
       [](InvariantsTest& t) {
         t.game.CheatMode = true;
         t.game.ReserveCount = 15;
       },
       ""},
      {"cheat mode with one card twice in the reserve",
       [](InvariantsTest& t) {
         t.game.CheatMode = true;
         // Card 4 of the reserve is lost and card 3 doubled, yet neighbours that are equal do not
         // count as out of order.
         t.game.Deck[4] = t.game.Deck[3];
       },
       ""},
      {"cheat mode with the reserve out of order",
       [](InvariantsTest& t) {
         t.game.CheatMode = true;
         std::swap(t.game.Deck[3], t.game.Deck[4]);
       },
       "out of order"},
      {"cheat mode with a reserve past 16",
       [](InvariantsTest& t) {
         // A deal leaves 16 cards in the reserve, so 17 is one past the limit, which cheat mode
         // does not lift.
         t.game.CheatMode = true;
         t.game.ReserveCount = 17;
       },
       "ReserveCount 17"},
  };
  const Game dealt = game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game = dealt;
    c.corrupt(*this);
    const std::string fault = CheckInvariants(game);
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "");
    } else {
      // Searches for a part of the report, so its other wording may change freely.
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
  }
}

}  // namespace
}  // namespace tarvine
