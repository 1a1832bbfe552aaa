/*
 * Tests how a shoe's orders follow one another. An order is a tier in handmadeOrdersAmountTier,
 * with -1 for none; a chain starts at Base, and sending an order raises the tier by one.
 * OrderChain then has to be applied to decide whether the new tier stays open, becomes an extra
 * third order, or ends the chain, which may restart on the same shoe or the one below. In its
 * result, -1 in opened or ended means no shoe. Seeded generators make the random choices
 * repeatable.
 */
#include "game/rules/workshop/OrderChain.h"

#include <gtest/gtest.h>

#include "engine/platform/SeededRandom.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/workshop/OrderProgress.h"
#include "game/rules/workshop/SendOrder.h"
#include "tests/workshop/NewGame.h"

namespace {

using game::OrderChain;

// Sends the shoe's open order with just enough shoes, then moves its chain on.
OrderChain::Result SendAndGoOn(game::GameState& state, int shoe, engine::Random& random) {
  // The shoes must be added first, as Need reads the tier that sending moves on.
  state.handmadeShoeAmounts[shoe] += OrderChain::Need(state, shoe);
  game::SendOrder(shoe).Apply(state);
  return OrderChain(shoe, true).Apply(state, random);
}

TEST(OrderChainTest, BaseGrowsWithTierAndRoom) {
  struct Case {
    int room;
    int shoe;
    int base;
  };
  // The rows fit the room number plus a step for the shoe, held at 10: room 1 with shoe 6 gives 1
  // + 1 = 2, while room 6 with shoe 28 would give 6 + 5 = 11.
  for (Case c : {Case{0, 0, 0},
                 {0, 4, 0},
                 {0, 5, 1},
                 {0, 9, 1},
                 {0, 24, 5},
                 {0, 28, 5},
                 {2, 0, 2},
                 {2, 4, 2},
                 {1, 6, 2},
                 {6, 28, 10},
                 {7, 28, 10}}) {
    EXPECT_EQ(OrderChain::Base(c.room, c.shoe), c.base) << c.room << " " << c.shoe;
  }
}

TEST(OrderChainTest, ANewRoomOpensShoeZerosFirstOrder) {
  for (int room : {0, 3, 5}) {
    game::GameState state = NewGame(room);
    EXPECT_TRUE(OrderChain::HasOpenOrder(state, 0));
    EXPECT_EQ(game::OrderProgress::StepText(state, 0), "0/2");
    // Shoe 0 adds no step, so its first tier equals the room number.
    EXPECT_EQ(OrderChain::Need(state, 0), game::StatManager::handmadeOrdersAmountTiers[room]);
    engine::SeededRandom random(1);
    // Applying the chain without a sent order must leave the first order open and end nothing.
    OrderChain::Result rebuilt = OrderChain(0, false).Apply(state, random);
    EXPECT_EQ(rebuilt.opened, 0);
    EXPECT_EQ(rebuilt.ended, -1);
    EXPECT_FALSE(rebuilt.extra);
  }
}

TEST(OrderChainTest, TwoOrdersThenAnExtraOrTheEnd) {
  int extras = 0;
  int ends = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    game::GameState state = NewGame();
    engine::SeededRandom random(seed);
    EXPECT_EQ(OrderChain::Need(state, 0), 10);
    // Sending the 10 shoes moves tier 0 to 1, which is still within the two regular orders, so the
    // seed makes no difference here.
    OrderChain::Result second = SendAndGoOn(state, 0, random);
    EXPECT_EQ(second.opened, 0);
    EXPECT_EQ(game::OrderProgress::StepText(state, 0), "1/2");
    EXPECT_EQ(OrderChain::Need(state, 0), 20);
    OrderChain::Result third = SendAndGoOn(state, 0, random);
    if (third.extra) {
      ++extras;
      EXPECT_EQ(third.ended, -1);
      // An extra order lengthens the chain from two to three, so the total in the text changes
      // along with the count.
      EXPECT_EQ(game::OrderProgress::StepText(state, 0), "2/3");
      EXPECT_EQ(OrderChain::Need(state, 0), 40);
      // A third order is the last: the chain ends here whatever the generator gives.
      OrderChain::Result after = SendAndGoOn(state, 0, random);
      EXPECT_EQ(after.ended, 0);
      // Shoe 0 has no shoe below it: a restart is always on shoe 0 again.
      if (after.opened != -1) {
        EXPECT_EQ(after.opened, 0);
      }
    } else {
      ++ends;
      EXPECT_EQ(third.ended, 0);
      // When nothing restarts, the shoe must be left without an open order.
      EXPECT_EQ(third.opened == -1, !OrderChain::HasOpenOrder(state, 0));
      if (third.opened != -1) {
        EXPECT_EQ(game::OrderProgress::StepText(state, 0), "0/2");
      }
    }
  }
  EXPECT_GT(extras, 0);
  EXPECT_GT(ends, 0);
}

TEST(OrderChainTest, NoExtraOrderInRoomZeroBeforeTheSecondSpot) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    game::GameState state = NewGame();
    // NewGame has this spot bought, so the test takes it away again.
    state.shoeSpotLevels[1] = 0;
    engine::SeededRandom random(seed);
    SendAndGoOn(state, 0, random);
    EXPECT_FALSE(SendAndGoOn(state, 0, random).extra) << seed;
  }
}

TEST(OrderChainTest, AnExtraOrderOpenAtStartUpEndsItsChain) {
  game::GameState state = NewGame();
  // In room 0 shoe 0's base is 0, so tier 2 is the extra order. With false as the second argument
  // it isn't kept open.
  state.handmadeOrdersAmountTier[0] = 2;
  engine::SeededRandom random(3);
  OrderChain::Result result = OrderChain(0, false).Apply(state, random);
  EXPECT_EQ(result.ended, 0);
  EXPECT_FALSE(result.extra);
}

// The chances as a player meets them, measured over many seeded chains of shoe 8 in room 0,
// whose shoe below (7) gets no orders of its own.
TEST(OrderChainTest, ChancesOfAnExtraOrderAndOfARestart) {
  const int runs = 40000;
  int extras = 0;
  int secondEnds = 0, restartsAfterTwo = 0, downAfterTwo = 0;
  int extraEnds = 0, restartsAfterExtra = 0, downAfterExtra = 0;
  engine::SeededRandom random(11);
  for (int run = 0; run < runs; ++run) {
    game::GameState state = NewGame();
    state.unlockedShoes.fill(true);
    state.handmadeOrdersAmountTier[0] = -1;
    // Base + 1 is the second order, so one send reaches the choice between an extra order and the
    // end.
    state.handmadeOrdersAmountTier[8] = OrderChain::Base(0, 8) + 1;
    OrderChain::Result result = SendAndGoOn(state, 8, random);
    if (result.extra) {
      ++extras;
      result = SendAndGoOn(state, 8, random);
      ++extraEnds;
      restartsAfterExtra += result.opened != -1;
      // Shoe 7 is the one below 8, so this counts the restarts that moved down.
      downAfterExtra += result.opened == 7;
    } else {
      ++secondEnds;
      restartsAfterTwo += result.opened != -1;
      downAfterTwo += result.opened == 7;
    }
  }
  // About 14000 of the 40000 runs get an extra order. The shares below are taken from smaller
  // groups, down to some 2600 restarts, hence the wider tolerances.
  EXPECT_NEAR(100.0 * extras / runs, 35, 1.5);
  EXPECT_NEAR(100.0 * restartsAfterExtra / extraEnds, 20, 2);
  EXPECT_NEAR(100.0 * restartsAfterTwo / secondEnds, 10, 1);
  EXPECT_NEAR(100.0 * downAfterExtra / restartsAfterExtra, 30, 5);
  EXPECT_NEAR(100.0 * downAfterTwo / restartsAfterTwo, 70, 4);
}

TEST(OrderChainTest, ARestartMovesDownOnlyOntoAShoeWithoutOrders) {
  // Shoe 9's neighbour 8 takes orders of its own: every restart stays on 9.
  engine::SeededRandom random(5);
  int restarts = 0;
  for (int run = 0; run < 3000; ++run) {
    game::GameState state = NewGame();
    state.handmadeOrdersAmountTier[9] = OrderChain::Base(0, 9) + 1;
    state.handmadeShoeAmounts[9] = OrderChain::Need(state, 9);
    game::SendOrder(9).Apply(state);
    OrderChain::Result result = OrderChain(9, false).Apply(state, random);
    // The chain ended without a restart, so there is no shoe to check.
    if (result.opened == -1) continue;
    ++restarts;
    EXPECT_EQ(result.opened, 9);
    // A restart begins at the base tier again, with none of its two orders sent.
    EXPECT_EQ(game::OrderProgress::StepText(state, 9), "0/2");
  }
  EXPECT_GT(restarts, 0);
}

TEST(OrderChainTest, ARestartOntoAShoeWithAnOpenOrderKeepsThatOrder) {
  engine::SeededRandom random(5);
  int kept = 0;
  for (int run = 0; run < 3000; ++run) {
    game::GameState state = NewGame();
    state.handmadeOrdersAmountTier[7] = OrderChain::Base(0, 7) + 1;
    // Base + 2 is past the two regular orders, so the chain of shoe 8 ends at once, while shoe 7
    // is halfway through its own.
    state.handmadeOrdersAmountTier[8] = OrderChain::Base(0, 8) + 2;
    OrderChain::Result result = OrderChain(8, false).Apply(state, random);
    EXPECT_EQ(result.ended, 8);
    EXPECT_NE(result.opened, 7);
    // Starting shoe 7 afresh would put its tier back to the base and lose the order already sent.
    EXPECT_EQ(state.handmadeOrdersAmountTier[7], OrderChain::Base(0, 7) + 1);
    kept += result.opened == -1 && state.handmadeOrdersAmountTier[8] == -1;
  }
  EXPECT_GT(kept, 0);
}

}  // namespace
