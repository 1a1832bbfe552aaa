/*
 * Feeds fixed arguments to the price, time, bonus and batch-size rules and compares the answers
 * with tables of expected numbers. Each test loops over its own cases with EXPECT, so a wrong row
 * does not hide the rows after it, and the streamed text names the case. Floats are compared
 * exactly, so reordering the multiplications inside a rule can fail a row even when the
 * mathematics is unchanged. Only the spot skin test sets game state before it asks.
 */
#include "game/controllers/Blueprinter.h"
#include "game/controllers/ShoeSpots.h"
#include "game/rules/balance/StatManager.h"

#include "BalanceTest.h"

using game::StatManager;

namespace {

// One case of a formula of a room: its arguments and the exact single-precision result.
struct RoomCase {
  int room;
  // What a and b hold depends on the test: spot and level, tier and level, or a shoe with b left
  // at 0.
  int a;
  int b;
  float expected;
};

struct LevelCase {
  int lvl;
  int expected;
};

class StatManagerFormulasTest : public BalanceTest {};

TEST_F(StatManagerFormulasTest, IdleShoeAmountIsTwentyPerIdleLevel) {
  const LevelCase cases[] = {{0, 0}, {1, 20}, {7, 140}};
  for (const LevelCase& c : cases) {
    EXPECT_EQ(StatManager::IdleShoeAmount(c.lvl), c.expected) << "idle level " << c.lvl;
  }
}

// Room 3 asks for the larger of 5e36 and the cash held, so 6e36 gives 6e36 and no cash still gives
// 5e36. Room 7 stays at 9.999e36 even against 2e37.
TEST_F(StatManagerFormulasTest, RoomDoorCostTakesAllCashOnlyInRoomThree) {
  struct DoorCase {
    int room;
    float cash;
    float expected;
  };
  const DoorCase cases[] = {
      {0, 5e11f, 1e11f}, {1, 0, 2e18f},     {2, 0, 1e27f},         {3, 0, 5e36f},
      {3, 5e36f, 5e36f}, {3, 6e36f, 6e36f}, {4, 0, 2e11f},         {5, 0, 4e18f},
      {6, 0, 2e27f},     {7, 0, 9.999e36f}, {7, 2e37f, 9.999e36f},
  };
  for (const DoorCase& c : cases) {
    EXPECT_EQ(StatManager::RoomDoorCost(c.room, c.cash), c.expected)
        << "room " << c.room << " cash " << c.cash;
  }
}

TEST_F(StatManagerFormulasTest, ShoeSpotLevelUpCost) {
  // room, spot, level, cost; the long literals are the step-by-step single-precision results
  const RoomCase cases[] = {
      {0, 0, 1, 600},      {0, 1, 1, 24000},          {0, 1, 2, 4800},
      {0, 0, 2, 240},      {0, 0, 9, 1080},           {0, 0, 10, 3000},
      {0, 0, 19, 5700},    {0, 0, 20, 12000},         {0, 0, 29, 17400},
      {0, 0, 30, 36000},   {0, 0, 39, 46800},         {0, 0, 40, 96000},
      {0, 0, 50, 120000},  {0, 5, 1, 4.5e8f},         {1, 3, 1, 1.6e15f},
      {1, 4, 1, 0},        {2, 4, 1, 1.38e24f},       {4, 0, 1, 900},
      {4, 0, 2, 360},      {5, 0, 2, 4.8e9f},         {3, 2, 20, 2e32f},
      {7, 2, 20, 1.2e33f}, {3, 3, 1, 2.99999975e33f}, {7, 3, 1, 1.60000011e34f},
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeSpotLevelUpCost(c.room, c.a, c.b), c.expected)
        << "room " << c.room << " spot " << c.a << " level " << c.b;
  }
}

TEST_F(StatManagerFormulasTest, ShoeSpotSellTimeFallsATenthPerLevel) {
  const RoomCase cases[] = {
      {0, 0, 0, 9},     {0, 0, 1, 8.8999996f}, {0, 3, 1, 8.8999996f}, {0, 0, 10, 8},
      {0, 0, 25, 6.5f}, {0, 0, 50, 4},         {7, 1, 50, 4},
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeSpotSellTimePerLvl(c.a, c.b), c.expected) << "level " << c.b;
  }
}

// The band factor (2, 4, 6, 12, 18, 36) applies to the whole level, not only to the levels past
// the threshold: 49 x 18 = 882 is followed by 50 x 36 = 1800.
TEST_F(StatManagerFormulasTest, BonusPercentageMultipliesPerBand) {
  const LevelCase cases[] = {{0, 0},    {1, 2},    {9, 18},   {10, 40},  {19, 76},  {20, 120},
                             {29, 174}, {30, 360}, {39, 468}, {40, 720}, {49, 882}, {50, 1800}};
  for (const LevelCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeSpotBonusPercentagePerLvlPartial(c.lvl), c.expected)
        << "level " << c.lvl;
  }
}

TEST_F(StatManagerFormulasTest, SpotSkinsAddToTheBonusFromLevelForty) {
  // Set before the loop because the function takes only a level. The total is added unscaled: 720
  // + 350 = 1070 at level 40, while level 39 keeps its 468.
  State().spotSkinBonusTotal = 350;
  const LevelCase cases[] = {{1, 2}, {39, 468}, {40, 1070}, {49, 1232}, {50, 2150}};
  for (const LevelCase& c : cases) {
    EXPECT_EQ(game::ShoeSpots::ShoeSpotBonusPercentagePerLvl(c.lvl), c.expected)
        << "level " << c.lvl;
  }
}

TEST_F(StatManagerFormulasTest, BatchSizes) {
  const LevelCase spot[] = {{1, 1},  {9, 1},  {10, 2}, {19, 2}, {20, 3},
                            {30, 4}, {39, 4}, {40, 5}, {49, 5}, {50, 6}};
  for (const LevelCase& c : spot) {
    EXPECT_EQ(StatManager::ShoeSpotConcurrentPerLvl(c.lvl), c.expected) << "spot level " << c.lvl;
  }
  const LevelCase robot[] = {{1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 4}, {29, 4}, {30, 6}};
  for (const LevelCase& c : robot) {
    EXPECT_EQ(StatManager::RobotStatConcurrentPerLvl(c.lvl), c.expected) << "robot level " << c.lvl;
  }
}

// Tier 0 of room 0 loses (10 - 3.5) / 30 = 0.21667 seconds per level, which leaves 7.8333 at level
// 10.
TEST_F(StatManagerFormulasTest, RobotMakeTimeFallsLinearlyToLevelThirty) {
  // room, tier, level, seconds
  const RoomCase cases[] = {
      {0, 0, 0, 10},     {0, 0, 1, 9.783334f}, {0, 0, 10, 7.833333f}, {0, 0, 30, 3.5f},
      {0, 5, 30, 20},    {1, 3, 0, 40},        {1, 3, 30, 20},        {2, 3, 0, 35},
      {2, 3, 30, 17.5f}, {3, 0, 30, 7.5f},     {4, 0, 1, 9.783334f},  {6, 4, 0, 40},
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(StatManager::RobotMakeTimePerLvl(c.room, c.a, c.b), c.expected)
        << "room " << c.room << " tier " << c.a << " level " << c.b;
  }
}

// Upper rooms change the price by a percentage: shoe 4's 520 in room 0 becomes 468 in room 4, 10 %
// less.
TEST_F(StatManagerFormulasTest, ShoeSellPrice) {
  // room, shoe, -, price; the long literals are the step-by-step single-precision results
  const RoomCase cases[] = {
      {0, 0, 0, 50},
      {0, 4, 0, 520},
      {0, 5, 0, 900},
      {0, 20, 0, 156000},
      {0, 23, 0, 308000},
      {1, 4, 0, 3.57e9f},
      {1, 15, 0, 7.54e10f},
      {3, 28, 0, 4e31f},
      {4, 4, 0, 468},
      {4, 0, 0, 45},
      {5, 4, 0, 4.28399974e9f},
      {6, 0, 0, 7.79999991e16f},
      {7, 0, 0, 1.11999997e26f},
      // room 7's plateau shoe 1: the plateau jump (x 1.08) comes before the room's +40 %
      {7, 1, 0, 2.26800007e26f},
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeSellPrice(c.room, c.a), c.expected)
        << "room " << c.room << " shoe " << c.a;
  }
}

// The price builds on the sell price of the shoe before: shoe 1 costs 50 x (1 x 1 + 20) = 1050.
// Room 4 starts from 45 and doubles the result, 45 x 21 x 2 = 1890, so changed sell prices move
// these rows too.
TEST_F(StatManagerFormulasTest, BlueprintUnlockCost) {
  // room, shoe, -, price; the long literals are the step-by-step single-precision results
  const RoomCase cases[] = {
      {0, 0, 0, 1000},
      {0, 1, 0, 1050},
      {0, 4, 0, 19200},
      {0, 6, 0, 28800},
      // shoe 23's price includes its own plateau jump: 308000 x 596
      {0, 24, 0, 183568000},
      // shoe 28 is itself a plateau shoe (x 10) in the last band (28 x 28 + 20)
      {0, 28, 0, 2.238336e10f},
      {4, 0, 0, 1800},
      {4, 1, 0, 1890},
      {7, 1, 0, 4.70400026e28f},
  };
  for (const RoomCase& c : cases) {
    EXPECT_EQ(StatManager::BlueprintUnlockCost(c.room, c.a), c.expected)
        << "room " << c.room << " shoe " << c.a;
  }
}

// A room outside 0 to 7 answers true instead of failing: shoe 7 has no order in room 0 but gets
// true for rooms 8 and -1.
TEST_F(StatManagerFormulasTest, ShoeHasOrder) {
  struct OrderCase {
    int room;
    int shoe;
    bool expected;
  };
  const OrderCase cases[] = {
      {0, 7, false},  {0, 8, true}, {0, 26, false}, {0, 0, true},   {1, 2, false}, {2, 24, false},
      {3, 25, false}, {3, 0, true}, {4, 7, false},  {7, 25, false}, {8, 7, true},  {-1, 7, true},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeHasOrder(c.room, c.shoe), c.expected)
        << "room " << c.room << " shoe " << c.shoe;
  }
}

TEST_F(StatManagerFormulasTest, ShownTiersCountOnAcrossRooms) {
  // Here lvl holds a room. Rooms below 0 give 0 and rooms past the last keep 19, so neither end
  // fails.
  const LevelCase cases[] = {{-1, 0}, {0, 0},  {1, 6},  {2, 10}, {3, 15},
                             {4, 19}, {5, 19}, {7, 19}, {9, 19}};
  for (const LevelCase& c : cases) {
    EXPECT_EQ(game::Blueprinter::AddExtraVisualTier(c.lvl), c.expected) << "room " << c.lvl;
  }
}

}  // namespace
