/*
 * Checks the lookup tables of StatManager and the two searches that turn a shoe or robot id into
 * its tier. The searches depend on the layout of the tables: a room's row holds the last id of
 * each tier in rising order, and unused columns at its end are not above zero. The other tests
 * therefore check that layout for every room, and a few entries of the one-dimensional tables.
 */
#include "game/balance/StatManager.h"

#include "BalanceTest.h"

using game::StatManager;

namespace {

// The id is a shoe or a robot, and expected is the tier index, counted from 0.
struct LookupCase {
  int room;
  int id;
  int expected;
};

class StatManagerTablesTest : public BalanceTest {};

TEST_F(StatManagerTablesTest, SpotOfShoeIsFirstTierHoldingTheId) {
  // Pairs of neighbouring ids mark where a tier ends: in room 0 shoe 4 is still in spot 0 and shoe
  // 5 is in spot 1.
  const LookupCase cases[] = {
      {0, 0, 0},  {0, 4, 0},  {0, 5, 1}, {0, 28, 5}, {1, 13, 2}, {1, 12, 1}, {1, 28, 3},
      {2, 28, 4}, {3, 28, 3}, {3, 7, 1}, {4, 28, 5}, {5, 13, 2}, {6, 23, 4}, {7, 0, 0},
  };
  for (const LookupCase& c : cases) {
    InRoom(c.room);
    EXPECT_EQ(StatManager::ShoeSpotOfShoe(c.id), c.expected)
        << "room " << c.room << " shoe " << c.id;
  }
}

TEST_F(StatManagerTablesTest, TierOfRobotIsFirstTierHoldingTheId) {
  // Room 1's last tier ends before robot 16, so that id is in no tier and gives -1.
  const LookupCase cases[] = {
      {0, 0, 0},  {0, 1, 1}, {0, 19, 5}, {1, 6, 2}, {1, 1, 0},  {1, 15, 3},
      {2, 21, 4}, {3, 2, 1}, {4, 14, 5}, {5, 6, 2}, {7, 15, 3}, {1, 16, -1},
  };
  for (const LookupCase& c : cases) {
    InRoom(c.room);
    EXPECT_EQ(StatManager::RobotTierOfRobot(c.id), c.expected)
        << "room " << c.room << " robot " << c.id;
  }
}

// A spot's shoes are exactly the shoes its tier's robots make: every room has as many robot
// tiers as spots, and its last spot sells shoe 28.
TEST_F(StatManagerTablesTest, EveryRoomHasMatchingSpotAndRobotTiers) {
  // One entry per room, read for each room up to roomCount, so a new room needs its count here.
  const int tierCounts[] = {6, 4, 5, 4, 6, 4, 5, 4};
  for (int room = 0; room < StatManager::roomCount; ++room) {
    const int tiers = tierCounts[room];
    EXPECT_EQ(StatManager::shoeTiers[room][tiers - 1], 28) << "room " << room;
    for (int t = 0; t < StatManager::tierColumns; ++t) {
      const bool used = t < tiers;
      EXPECT_EQ(StatManager::shoeTiers[room][t] > 0, used) << "room " << room << " tier " << t;
      // The first column is exempt because 0 can be a real last id there: room 0's first tier
      // holds robot 0 alone.
      EXPECT_EQ(StatManager::robotTiers[room][t] > 0 || t == 0, used)
          << "room " << room << " tier " << t;
    }
  }
}

TEST_F(StatManagerTablesTest, UpperRoomsRepeatTheFirstFour) {
  // Room 5 is compared with room 1, for example, so a change to one of the first four rows has to
  // be made in its twin as well.
  for (int room = 4; room < StatManager::roomCount; ++room) {
    EXPECT_EQ(StatManager::shoeTiers[room], StatManager::shoeTiers[room - 4]);
    EXPECT_EQ(StatManager::robotTiers[room], StatManager::robotTiers[room - 4]);
  }
}

TEST_F(StatManagerTablesTest, OneDimensionalTables) {
  EXPECT_EQ(StatManager::handmadeMultiplierPerLvl[1], 1);
  EXPECT_EQ(StatManager::handmadeMultiplierPerLvl[17], 60);
  EXPECT_EQ(StatManager::handmadeExpPerLvl[2], 1500);
  EXPECT_EQ(StatManager::handmadeExpPerLvl[17], 40000);
  EXPECT_EQ(StatManager::handmadeOrdersAmountTiers[0], 10);
  EXPECT_EQ(StatManager::handmadeOrdersAmountTiers[19], 1000);
  int skinTotal = 0;
  for (int bonus : StatManager::shoeSpotSkinExtraBonus)
    skinTotal += bonus;
  EXPECT_EQ(skinTotal, 1100);  // the cap of the spot skins' total
  EXPECT_EQ(StatManager::shoeSpotSkinExtraBonus[0], 0);
  EXPECT_EQ(StatManager::robotSkinExtraBonus, (std::array<int, 4>{0, 50, 100, 200}));
}

}  // namespace
