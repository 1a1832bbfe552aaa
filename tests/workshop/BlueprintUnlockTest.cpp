/*
 * Pins down how shoes are bought in id order and how shoes and robots are grouped into tiers.
 * Check compares the cash with Cost; Apply then takes the price, marks the shoe unlocked and
 * returns its id, which moves NextShoeIdToUnlock on to the next one. The tier functions need no
 * game state and work from the room and an id or tier alone.
 */
#include "game/rules/progression/BlueprintUnlock.h"

#include <gtest/gtest.h>

#include "game/rules/balance/StatManager.h"
#include "tests/workshop/NewGame.h"

namespace {

using game::BlueprintUnlock;

TEST(BlueprintUnlockTest, ShoesUnlockInOrderForTheLowestLockedPrice) {
  game::GameState state = NewGame();
  EXPECT_EQ(BlueprintUnlock::NextShoeIdToUnlock(state), 1);
  BlueprintUnlock unlock;
  EXPECT_FLOAT_EQ(unlock.Cost(state), 1050);
  state.cash = 1049;
  EXPECT_FALSE(unlock.Check(state));
  state.cash = 1100;
  ASSERT_TRUE(unlock.Check(state));
  EXPECT_EQ(unlock.Apply(state), 1);
  // The price is taken once: 1100 - 1050 = 50.
  EXPECT_FLOAT_EQ(state.cash, 50);
  EXPECT_TRUE(state.unlockedShoes[1]);
  EXPECT_EQ(BlueprintUnlock::NextShoeIdToUnlock(state), 2);
}

TEST(BlueprintUnlockTest, NothingIsLeftOnceAllArePrinted) {
  game::GameState state = NewGame();
  state.unlockedShoes.fill(true);
  // With this much cash, a refusal can't be about the price. Shoe ids end at 28, so 29 stands for
  // none left.
  state.cash = 1e30f;
  EXPECT_EQ(BlueprintUnlock::NextShoeIdToUnlock(state), 29);
  EXPECT_TRUE(BlueprintUnlock::AllUnlocked(state));
  EXPECT_FALSE(BlueprintUnlock().Check(state));
}

TEST(BlueprintUnlockTest, ShownTiersCountOnAcrossRooms) {
  struct Case {
    int room;
    int shoe;
    int tier;
  };
  for (Case c : {Case{0, 1, 1},
                 {0, 5, 2},
                 {0, 28, 6},
                 {1, 5, 7},
                 {1, 6, 8},
                 {2, 0, 11},
                 {3, 28, 19},
                 {4, 0, 20},
                 {7, 28, 23}}) {
    EXPECT_EQ(BlueprintUnlock::ShownTier(c.room, c.shoe), c.tier) << c.room << " " << c.shoe;
  }
}

TEST(BlueprintUnlockTest, RobotsOfAShoesTier) {
  struct Case {
    int room;
    int tier;
    int first;
    int last;
  };
  for (Case c : {Case{0, 0, 0, 0}, {0, 2, 3, 5}, {0, 5, 14, 19}, {1, 1, 2, 5}}) {
    BlueprintUnlock::RobotRange range = BlueprintUnlock::RobotsOfTier(c.room, c.tier);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
  }
  EXPECT_EQ(BlueprintUnlock::TierIndex(0, 10), 2);
}

}  // namespace
