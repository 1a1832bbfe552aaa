#include "game/rules/balance/StatManager.h"

#include <iterator>

#include "BalanceTest.h"

using game::StatManager;

namespace {

class RobotLevelUpCostTest : public BalanceTest {};

// Every robot's price basis, by room: rooms 0 and 4, 1 and 5, 2 and 6, 3, 7.
struct BaseRow {
  int robot;
  float bases[5];
};

// The printed bases, each the nearest float of its decimal, except where that decimal is a
// rounding of the single-precision product (room 7's S3 x 3 is 1.20000004e33, not 1.2e33).
const BaseRow kBases[] = {
    {0, {200, 2e9f, 3.2666666e17f, 1e27f, 1e27f}},
    {1, {4000, 3e9f, 4.9e17f, 4e27f, 4e27f}},
    {2, {6000, 2.6666666e10f, 9.8e17f, 2.25e28f, 2.25e28f}},
    {3, {33333.332f, 4e10f, 1.6666667e19f, 4.5e28f, 4.5e28f}},
    {4, {50000, 1.6e11f, 2.5e19f, 9e28f, 9e28f}},
    {5, {200000, 1.6e11f, 5e19f, 1.8e29f, 1.8e29f}},
    {6, {266666.66f, 1.3333333e12f, 1e20f, 1.6666667e30f, 5e30f}},
    {7, {400000, 2e12f, 2.25e20f, 2.5e30f, 7.5e30f}},
    {8, {1.6e6f, 2.6666667e12f, 4.5e20f, 5e30f, 1.5e31f}},
    {9, {2.4e6f, 4e12f, 4.5e20f, 5e30f, 3e31f}},
    {10, {1333333.4f, 2.5e13f, 9e20f, 3.75e31f, 1.3333334e32f}},
    {11, {2e6f, 3.3333333e13f, 1.6666667e21f, 4.9999997e31f, 2e32f}},
    {12, {4e6f, 4e13f, 2.5e21f, 7.5e31f, 4e32f}},
    {13, {4e6f, 6.6666667e13f, 5e21f, 7.5e31f, 8e32f}},
    {14, {7.5e6f, 1e14f, 1e22f, 1.5e32f, 1.20000004e33f}},
    {15, {1.125e7f, 2e14f, 1e22f, 3e32f, 1.20000004e33f}},
    {16, {1.125e7f, 0, 2.875e22f, 0, 0}},
    {17, {2.25e7f, 0, 3.8333334e22f, 0, 0}},
    {18, {2.25e7f, 0, 5.75e22f, 0, 0}},
    {19, {4.5e7f, 0, 1.15e23f, 0, 0}},
    {20, {0, 0, 2.3e23f, 0, 0}},
    {21, {0, 0, 2.3e23f, 0, 0}},
};

TEST_F(RobotLevelUpCostTest, BaseOfEveryRobotInEveryRoom) {
  const int column[] = {0, 1, 2, 3, 0, 1, 2, 4};
  ASSERT_EQ(std::size(column), static_cast<size_t>(StatManager::roomCount));
  for (int room = 0; room < StatManager::roomCount; ++room) {
    for (const BaseRow& row : kBases) {
      EXPECT_EQ(StatManager::RobotBaseCost(room, row.robot), row.bases[column[room]])
          << "room " << room << " robot " << row.robot;
    }
  }
}

TEST_F(RobotLevelUpCostTest, CostByLevel) {
  struct CostCase {
    int room;
    int robot;
    int lvl;
    float expected;
  };
  const CostCase cases[] = {
      // robot 0 of room 0 (base 200): the curve jumps at levels 5, 10, 15 and 20
      {0, 0, 1, 200},
      {0, 0, 2, 80},
      {0, 0, 4, 160},
      {0, 0, 5, 500},
      {0, 0, 9, 900},
      {0, 0, 10, 4000},
      {0, 0, 14, 5600},
      {0, 0, 15, 9000},
      {0, 0, 19, 11400},
      {0, 0, 20, 20000},
      {0, 0, 30, 30000},
      // plateau robots are bought at five times their base, other robots at their base; robot
      // 13 of room 3 is the plateau twin of robot 12
      {0, 4, 1, 250000},
      {0, 1, 1, 4000},
      {0, 4, 2, 20000},
      {3, 12, 1, 7.5e31f},
      {3, 13, 1, 3.74999969e32f},
      {2, 20, 1, 1.15e24f},
      // rooms 4 to 7 apply their cost factor after the level step (long literals: the
      // step-by-step single-precision results)
      {4, 0, 2, 120},
      {4, 4, 1, 375000},
      {5, 1, 1, 3e10f},
      {6, 0, 2, 3.92000016e17f},
      {7, 0, 2, 1.60000004e27f},
  };
  for (const CostCase& c : cases) {
    EXPECT_EQ(StatManager::RobotLevelUpCost(c.room, c.robot, c.lvl), c.expected)
        << "room " << c.room << " robot " << c.robot << " level " << c.lvl;
  }
}

TEST_F(RobotLevelUpCostTest, RoomSevenMiddleRobotsCostMoreThanRoomThrees) {
  for (int robot = 6; robot <= 15; ++robot) {
    const float roomThree = StatManager::RobotLevelUpCost(3, robot, 2);
    EXPECT_GT(StatManager::RobotLevelUpCost(7, robot, 2) / 4.0f, roomThree) << "robot " << robot;
  }
}

}  // namespace
