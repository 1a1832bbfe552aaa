/*
 * Checks that the two piles depend on the stock of all shoes added together, not on a single shoe.
 */
#include "game/rules/workshop/HandmadeStock.h"

#include <gtest/gtest.h>

#include "tests/workshop/NewGame.h"

namespace {

TEST(HandmadeStockTest, PilesGrowWithTheWholeStock) {
  struct Case {
    int first;
    int second;
    bool firstPile;
    bool secondPile;
  };
  // The limits are exclusive: 30 shoes show no pile and 20 + 11 = 31 show the first; 200 show one
  // pile and 150 + 51 = 201 show both.
  for (Case c : {Case{0, 0, false, false},
                 {30, 0, false, false},
                 {20, 11, true, false},
                 {200, 0, true, false},
                 {150, 51, true, true}}) {
    game::GameState state = NewGame();
    state.handmadeShoeAmounts[0] = c.first;
    state.handmadeShoeAmounts[28] = c.second;
    EXPECT_EQ(game::HandmadeStock::Total(state), c.first + c.second);
    EXPECT_EQ(game::HandmadeStock::FirstPile(state), c.firstPile) << c.first + c.second;
    EXPECT_EQ(game::HandmadeStock::SecondPile(state), c.secondPile) << c.first + c.second;
  }
}

}  // namespace
