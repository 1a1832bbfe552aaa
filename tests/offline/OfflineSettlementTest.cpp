/*
 * Settles time away on states built by hand and checks the stock, cash and earnings left behind. A
 * run reads idleSecondsPassed; robots add shoes to the warehouse rows, spots sell from those rows,
 * and the money goes to both cash and earnings.idleCash, where it waits for IdleDoubling to pay it
 * once more. RobotAfkGains and SpotAfkGains handle one robot or spot, while Settle runs the whole
 * room. The closing tests cover idle levels and hourglass uses, which need only a GameState.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/rules/balance/StatManager.h"
#include "game/rules/hud/HourglassUses.h"
#include "game/rules/hud/IdleLevelUp.h"
#include "game/rules/selling/IdleDoubling.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/RobotAfkGains.h"
#include "game/rules/selling/SpotAfkGains.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// A room-0 game: robot 0 making shoe 0 at level 1, spot 0 selling it, and whatever a test adds.
class Settlement : public ::testing::Test {
 protected:
  Settlement() {
    state.roomId = 0;
    state.InitialData();
  }
  int& Stock(int spot, int shoe) { return state.shoeSpotsWarehouseAmounts[spot][shoe]; }
  // Every robot and spot of the room bought to the top, making and selling its tier's last shoe.
  void BuyEverything() {
    const int room = state.roomId;
    // A robot's index is turned into its tier before the lookup; a spot's index serves as the tier
    // directly.
    for (int r = 0; r < OfflineSettlement::RobotCount(state); ++r) {
      state.robotLevels[r] = Limits::robotMaxLevel;
      state.robotActiveShoeId[r] =
          StatManager::shoeTiers[room][StatManager::RobotTierOfRobot(room, r)];
    }
    for (int s = 0; s < OfflineSettlement::SpotCount(state); ++s) {
      state.shoeSpotLevels[s] = Limits::spotMaxLevel;
      state.shoeSpotActiveShoeId[s] = StatManager::shoeTiers[room][s];
    }
  }
  GameState state;
  OfflineEarnings earnings;
};

TEST_F(Settlement, ALevelTenSpotSellsItsShoeThenALowerOne) {
  state.shoeSpotLevels[0] = 10;
  state.shoeSpotActiveShoeId[0] = 3;
  // Shoe 0 must be empty: once shoe 3 runs out the spot looks from the lowest id up and would sell
  // shoe 0 before shoe 1.
  Stock(0, 0) = 0;
  Stock(0, 3) = 12;
  Stock(0, 1) = 30;
  // Time for 20 sales: all 12 of shoe 3, then 8 of the 30 of shoe 1, leaving 22.
  state.idleSecondsPassed = 80;
  SpotAfkGains gains(0);
  ASSERT_TRUE(gains.Check(state));
  float money = gains.Apply(state, earnings);
  EXPECT_EQ(Stock(0, 3), 0);
  EXPECT_EQ(Stock(0, 1), 22);
  EXPECT_EQ(state.shoeSpotActiveShoeId[0], 1);
  // Level 10 adds 40 %: 12 of shoe 3, then 8 of shoe 1.
  float p3 = StatManager::ShoeSellPrice(0, 3) * 12;
  float p1 = StatManager::ShoeSellPrice(0, 1) * 8;
  float expected = (p3 + p3 * 40 / 100) + (p1 + p1 * 40 / 100);
  EXPECT_FLOAT_EQ(money, expected);
  EXPECT_FLOAT_EQ(state.cash, expected);
  EXPECT_FLOAT_EQ(earnings.idleCash, expected);
}

TEST_F(Settlement, TheSkinExtraOverTheCap) {
  // Level 10 makes 2 a batch; 1000 s at this make time is well over 500 shoes.
  state.robotLevels[0] = 10;
  state.idleLvl = 2;
  state.robotSkinBonusTotal = 100;
  state.idleSecondsPassed = 100000;
  // Emptied so that the stock afterwards is just what the robot made: 2 * 20 for the idle level
  // plus 100 for the skins.
  Stock(0, 0) = 0;
  EXPECT_EQ(RobotAfkGains(0).Apply(state, earnings), 140);
  EXPECT_EQ(Stock(0, 0), 140);
  EXPECT_EQ(earnings.idleProductionExtra, 100);
  state.robotSkinBonusTotal = 0;
  EXPECT_EQ(RobotAfkGains(0).Apply(state, earnings), 40);
  // Without skins the second run adds 0; Apply adds to this counter and does not reset it.
  EXPECT_EQ(earnings.idleProductionExtra, 100);
}

// The one settlement: at start the skins' extra adds to what the process counted; on a return it
// counts that return alone. Either way the robots' shoes are sold by the spots in the same run.
TEST_F(Settlement, AtStartTheSkinsExtraAddsOnAndOnAReturnItCountsThatReturnAlone) {
  state.robotLevels[0] = 10;
  state.idleLvl = 2;
  state.robotSkinBonusTotal = 100;
  state.idleSecondsPassed = 100000;
  Stock(0, 0) = 0;
  // A count already there tells the two modes apart: 30 + 100 = 130 at start, but 100 and not 230
  // on a return.
  earnings.idleProductionExtra = 30;
  OfflineSettlement::Settled settled =
      OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kAtStart);
  EXPECT_EQ(earnings.idleProductionExtra, 130);
  EXPECT_EQ(settled.shoes, 140);
  EXPECT_GT(settled.money, 0);
  EXPECT_TRUE(settled.spots[0]);
  EXPECT_FALSE(settled.spots[1]) << "not bought";
  OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
  EXPECT_EQ(earnings.idleProductionExtra, 100);
}

TEST_F(Settlement, ACheaterLosesTheStockButNotTheCash) {
  state.cheater = true;
  state.cash = 500;
  Stock(0, 0) = 20;
  state.idleSecondsPassed = 600;
  OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
  EXPECT_EQ(state.cash, 500);
  // The sale is still counted here though cash stayed at 500, so the doubling has to refuse a
  // cheater itself: it pays 0 and clears the earnings.
  EXPECT_GT(earnings.idleCash, 0);
  EXPECT_EQ(IdleDoubling::Apply(state, earnings), 0);
  EXPECT_EQ(state.cash, 500);
  EXPECT_EQ(earnings.idleCash, 0);
}

TEST_F(Settlement, DoublingAddsTheEarningsAgain) {
  state.cash = 1500;
  earnings.idleCash = 1000;
  EXPECT_EQ(IdleDoubling::Apply(state, earnings), 1000);
  EXPECT_EQ(state.cash, 2500);
  // Cleared, so the same 1000 is not there to be paid again.
  EXPECT_EQ(earnings.idleCash, 0);
}

TEST_F(Settlement, NoTimeAwaySettlesNothing) {
  // The smallest int is included because its negation does not fit in an int.
  for (int seconds : {0, -1, -86400, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(seconds);
    state.idleSecondsPassed = seconds;
    GameState before = state;
    EXPECT_FALSE(RobotAfkGains(0).Check(state));
    EXPECT_FALSE(SpotAfkGains(0).Check(state));
    OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
    EXPECT_EQ(state.shoeSpotsWarehouseAmounts, before.shoeSpotsWarehouseAmounts);
    EXPECT_EQ(state.cash, before.cash);
    EXPECT_FALSE(OfflineSettlement::WelcomeDue(state, earnings));
  }
}

TEST_F(Settlement, OnlyBoughtSpotsAndTheirTiersSettle) {
  // Robot 1 of tier 1 makes, but its spot is not bought: its belt carries nothing.
  state.robotLevels[1] = 5;
  state.robotActiveShoeId[1] = 5;
  Stock(1, 5) = 10;
  state.idleSecondsPassed = 3600;
  // Robot 1 has a level, a shoe and an hour to work, so the unbought spot alone fails the check.
  EXPECT_FALSE(RobotAfkGains(1).Check(state));
  EXPECT_FALSE(SpotAfkGains(1).Check(state));
  OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
  EXPECT_EQ(Stock(1, 5), 10);
}

TEST_F(Settlement, DecadesAwayStayWithinRange) {
  // The dearest room, everything bought, stock and levels past anything a player reaches.
  state.roomId = 7;
  state.InitialData();
  BuyEverything();
  state.idleLvl = kMaxInt;
  state.totalSpotsUnlocked = kMaxInt;
  state.robotSkinBonusTotal = kMaxInt;
  state.cash = std::numeric_limits<float>::max() / 4;
  // Each count has room for three more shoes, so an unchecked addition would wrap below zero,
  // which the last loop looks for.
  for (auto& row : state.shoeSpotsWarehouseAmounts)
    row.fill(kMaxInt - 3);
  state.idleSecondsPassed = kMaxInt;
  // Repeated runs push cash up from a quarter of the largest float; it must stop at that float and
  // not turn infinite.
  for (int round = 0; round < 3; ++round)
    OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
  EXPECT_TRUE(std::isfinite(state.cash));
  EXPECT_EQ(state.cash, std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isfinite(earnings.idleCash));
  for (const auto& row : state.shoeSpotsWarehouseAmounts)
    for (int count : row)
      EXPECT_GE(count, 0);
}

TEST_F(Settlement, TheWindowWantsFiveMinutesAndSomeEarnings) {
  state.idleSecondsPassed = 300;
  earnings.idleCash = 10;
  EXPECT_FALSE(OfflineSettlement::WelcomeDue(state, earnings));
  // The limit is strict: 300 seconds shows nothing, 301 does.
  state.idleSecondsPassed = 301;
  EXPECT_TRUE(OfflineSettlement::WelcomeDue(state, earnings));
  earnings.idleCash = 0;
  EXPECT_FALSE(OfflineSettlement::WelcomeDue(state, earnings));
}

TEST(IdleLevelUp, OpensWithTheSpotsBought) {
  GameState state;
  state.idleLvl = 1;
  state.totalSpotsUnlocked = 1;
  EXPECT_FALSE(IdleLevelUp::Check(state));
  state.totalSpotsUnlocked = 2;
  ASSERT_TRUE(IdleLevelUp::Check(state));
  // Level 1 with 2 spots bought rises to 2; level and spots are then equal, and the check closes
  // again.
  IdleLevelReached reached = IdleLevelUp::Apply(state);
  EXPECT_EQ(reached.level, 2);
  EXPECT_EQ(reached.freeHourglasses, 2);
  EXPECT_FALSE(IdleLevelUp::Check(state));
  state.totalSpotsUnlocked = 13;
  state.idleLvl = 12;
  EXPECT_EQ(IdleLevelUp::Apply(state).freeHourglasses, 0);
}

TEST(HourglassUses, SpendAndGrant) {
  GameState state;
  EXPECT_FALSE(HourglassUses::CanUse(state, false));
  EXPECT_EQ(HourglassUses::Grant(state, 1), 1);
  EXPECT_TRUE(HourglassUses::CanUse(state, false));
  // A true second argument blocks the use even with one in hand.
  EXPECT_FALSE(HourglassUses::CanUse(state, true));
  EXPECT_EQ(HourglassUses::Use(state), 0);
  state.hourglassAmount = CountLimits::ceiling - 1;
  // One below the ceiling plus 3 would end two above it, so the grant is cut to the ceiling.
  EXPECT_EQ(HourglassUses::Grant(state, 3), CountLimits::ceiling);
}

}  // namespace
}  // namespace game
