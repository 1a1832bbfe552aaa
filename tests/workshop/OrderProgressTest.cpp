/*
 * Tests the progress shown for the order of the active shoe. Of looks up that shoe's order and
 * stock and gives the share as text, whether the order can be completed, and whether the boxes
 * need explaining.
 */
#include "game/rules/workshop/OrderProgress.h"

#include <gtest/gtest.h>

#include "tests/workshop/NewGame.h"

namespace {

TEST(OrderProgressTest, ShareOfTheOrderForTheShoeBeingMade) {
  struct Case {
    int amount;
    const char* text;
    bool canComplete;
  };
  // Shoe 0's order in room 1 asks for 20.
  for (Case c : {Case{0, "0%", false},
                 {7, "35%", false},
                 {19, "95%", false},
                 {20, "100%", true},
                 {25, "100%", true}}) {
    game::GameState state = NewGame(1);
    state.handmadeShoeAmounts[0] = c.amount;
    game::OrderProgress progress = game::OrderProgress::Of(state);
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(progress.text, c.text) << c.amount;
    EXPECT_EQ(progress.canComplete, c.canComplete) << c.amount;
    EXPECT_FALSE(progress.explainBoxes);
  }
}

TEST(OrderProgressTest, TruncatesTowardsZero) {
  game::GameState state = NewGame();
  state.handmadeOrdersAmountTier[0] = 3;  // 60 shoes
  // 59 of 60 is 98.3, and the fraction is dropped.
  state.handmadeShoeAmounts[0] = 59;
  EXPECT_EQ(game::OrderProgress::Of(state).text, "98%");
}

TEST(OrderProgressTest, RoomZerosFirstShoeReadyIsExplained) {
  game::GameState state = NewGame();
  state.handmadeShoeAmounts[0] = 10;
  EXPECT_TRUE(game::OrderProgress::Of(state).explainBoxes);
  // Shoe 1 is just as ready, 10 of 10, but gets no explanation.
  state.handmadeActiveId = 1;
  state.handmadeOrdersAmountTier[1] = 0;
  state.handmadeShoeAmounts[1] = 10;
  EXPECT_FALSE(game::OrderProgress::Of(state).explainBoxes);
}

TEST(OrderProgressTest, NoOrderShowsNothingAndABadIdIsLeftAlone) {
  game::GameState state = NewGame();
  state.handmadeActiveId = 2;
  game::OrderProgress none = game::OrderProgress::Of(state);
  EXPECT_TRUE(none.shown);
  EXPECT_EQ(none.text, "");
  // Ids end at 28, so 29 hides the progress, whereas a valid shoe without an order keeps it shown
  // with empty text.
  state.handmadeActiveId = 29;
  EXPECT_FALSE(game::OrderProgress::Of(state).shown);
}

}  // namespace
