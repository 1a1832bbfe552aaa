// The production line's rules on a plain game state: no scene, no engine.
#include <gtest/gtest.h>

#include <limits>

#include "game/rules/balance/Money.h"
#include "game/rules/production/Batch.h"
#include "game/rules/production/RobotLevelUp.h"
#include "game/rules/selling/Sale.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/rules/selling/Warehouse.h"
#include "game/state/GameState.h"

namespace game {
namespace {

// Runs the rules for making, selling, storing and levelling up on a state that NewRoom sets up for
// one room. Batch, Sale and the level-ups are built from a robot's or spot's index and given the
// state on each call: Check only answers whether the step may happen, while Apply changes the
// state and returns the outcome. The tests write levels, stock and cash straight into the state to
// reach a case without playing up to it.
GameState NewRoom(int room) {
  GameState state;
  state.roomId = room;
  state.InitialData();
  return state;
}

TEST(Batch, TheSizeFollowsTheLevelAtTheEndOfTheCycle) {
  struct Case {
    int level;
    int size;
  };
  // The levels sit on both sides of each threshold: 9 and 10, 19 and 20, 29 and 30.
  const Case cases[] = {{1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 4}, {29, 4}, {30, 6}};
  GameState state = NewRoom(0);
  for (const Case& c : cases) {
    state.robotLevels[0] = c.level;
    BatchOrder order = Batch(0).Take(state);
    EXPECT_EQ(order.amount, c.size) << "level " << c.level;
    EXPECT_EQ(order.shoeId, 0);
  }
}

TEST(Batch, OnlyABoughtRobotWithAShoeOnAShownTierMakes) {
  GameState state = NewRoom(0);
  EXPECT_TRUE(Batch(0).Check(state));
  state.robotActiveShoeId[0] = -1;
  EXPECT_FALSE(Batch(0).Check(state)) << "no shoe chosen";
  // Robot 3 is tier 2's first in room 0; its tier shows only once spot 2 is bought.
  state.robotLevels[3] = 5;
  // Level and shoe are both set, so the hidden tier is the one thing left that can stop this
  // robot.
  state.robotActiveShoeId[3] = 10;
  EXPECT_FALSE(Batch(3).Check(state)) << "a hidden tier";
  state.shoeSpotLevels[2] = 1;
  EXPECT_TRUE(Batch(3).Check(state));
  state.robotLevels[3] = 0;
  EXPECT_FALSE(Batch(3).Check(state)) << "a robot not bought";
}

TEST(Sale, ASpotSellsUpToItsConcurrencyAtItsLevelsPrice) {
  GameState state = NewRoom(0);
  state.shoeSpotLevels[0] = 15;
  state.shoeSpotsWarehouseAmounts[0][3] = 3;
  Sale sale(0, 3);
  // Shoe 3 sells for 400 in room 0; a level-15 spot adds 4 x 15 = 60 %: 640 a shoe.
  ASSERT_TRUE(sale.Check(state));
  SaleResult first = sale.Apply(state);
  // At level 15 the spot serves two at a time, so a stock of 3 sells as 2 for 1280 and then 1 for
  // 640.
  EXPECT_EQ(first.sold, 2);
  EXPECT_EQ(first.left, 1);
  EXPECT_EQ(first.money, 1280);
  SaleResult second = sale.Apply(state);
  EXPECT_EQ(second.sold, 1);
  EXPECT_EQ(second.money, 640);
  EXPECT_EQ(state.cash, 1920);
  EXPECT_FALSE(sale.Check(state)) << "nothing left";
}

TEST(Sale, ALockedSpotSellsNothingAndCashStaysFinite) {
  GameState state = NewRoom(1);
  state.shoeSpotsWarehouseAmounts[2][15] = 40;
  EXPECT_FALSE(Sale(2, 15).Check(state)) << "spot 2 is not bought";
  // Bought and stocked, the spot now has a sale to make while the cash is already the largest
  // float; the sum must stay there and not become infinity.
  state.shoeSpotLevels[2] = 50;
  state.cash = std::numeric_limits<float>::max();
  Sale(2, 15).Apply(state);
  EXPECT_EQ(state.cash, std::numeric_limits<float>::max());
  EXPECT_EQ(Money::Add(1, 2), 3);
}

TEST(LevelUp, ALevelIsPaidOnlyWhenTheCashCoversIt) {
  GameState state = NewRoom(0);
  state.cash = 79;
  EXPECT_EQ(RobotLevelUp(0, false).Cost(state), 80);
  EXPECT_FALSE(RobotLevelUp(0, false).Check(state));
  state.cash = 80;
  ASSERT_TRUE(RobotLevelUp(0, false).Check(state));
  EXPECT_EQ(RobotLevelUp(0, false).Apply(state), 2);
  EXPECT_EQ(state.cash, 0);
  // A tier's first robot comes free.
  EXPECT_EQ(RobotLevelUp(1, true).Cost(state), 0);
  // Works with the cash at 0 after the previous purchase, and the returned 1 is the robot's new
  // level.
  EXPECT_EQ(RobotLevelUp(1, true).Apply(state), 1);
  state.robotLevels[1] = 30;
  EXPECT_FALSE(RobotLevelUp(1, true).Check(state)) << "past the top level";
}

TEST(LevelUp, BuyingASpotCountsTowardsTheIdleLevelOnce) {
  GameState state = NewRoom(0);
  state.cash = 24000;
  EXPECT_EQ(SpotLevelUp(1).Cost(state), 24000);
  ASSERT_TRUE(SpotLevelUp(1).Check(state));
  EXPECT_EQ(SpotLevelUp(1).Apply(state), 1);
  EXPECT_EQ(state.totalSpotsUnlocked, 1);
  // Enough cash for a further level, which must leave the count of unlocked spots alone.
  state.cash = 1e9f;
  SpotLevelUp(1).Apply(state);
  EXPECT_EQ(state.totalSpotsUnlocked, 1) << "only the purchase counts";
  state.shoeSpotLevels[1] = 50;
  EXPECT_FALSE(SpotLevelUp(1).Check(state));
}

TEST(Warehouse, CountsStopAtTheCeilingAndTotalsDoNotWrap) {
  GameState state = NewRoom(0);
  constexpr int kMost = CountLimits::ceiling;
  state.shoeSpotsWarehouseAmounts[0][0] = kMost - 1;
  // The first add reaches the ceiling and the second stays on it, so a full shelf absorbs further
  // shoes without an error.
  EXPECT_EQ(Warehouse::AddOne(state, 0, 0), kMost);
  EXPECT_EQ(Warehouse::AddOne(state, 0, 0), kMost);
  state.shoeSpotsWarehouseAmounts[0][1] = kMost;
  // Widened before multiplying, so the expected total is not itself worked out in int.
  EXPECT_EQ(Warehouse::Total(state, 0), int64_t{kMost} * 2);
  EXPECT_EQ(Warehouse::Add(state, 0, 1, -int64_t{kMost} * 3), 0) << "never below none";
  EXPECT_EQ(Warehouse::SpotFor(state, 17), 3);
  // Shoe 29 has no spot in room 0 and gives -1, which must be ruled out before the result is used
  // as an index.
  EXPECT_EQ(Warehouse::SpotFor(state, 29), -1);
}

}  // namespace
}  // namespace game
