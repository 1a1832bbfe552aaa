/*
 * Checks the per-room tables behind the balance rules, and the lookups that search them. A tier
 * column holds the last shoe or robot id of its tier, and zeros fill the columns a room does not
 * use, so the row's tier count says how many columns matter. One test checks how the tables relate
 * to each other while others pin exact numbers, so a retuned table has to be changed here as well.
 */
#include "game/rules/balance/StatManager.h"

#include <iterator>
#include <stdexcept>

#include "game/rules/balance/Utils.h"

#include "BalanceTest.h"

using game::StatManager;

namespace {

struct LookupCase {
  int room;
  // A shoe id or a robot id, depending on the test.
  int id;
  int expected;
};

class StatManagerTablesTest : public BalanceTest {};

TEST_F(StatManagerTablesTest, SpotOfShoeIsFirstTierHoldingTheId) {
  const LookupCase cases[] = {
      {0, 0, 0},  {0, 4, 0},  {0, 5, 1}, {0, 28, 5}, {1, 13, 2}, {1, 12, 1}, {1, 28, 3},
      {2, 28, 4}, {3, 28, 3}, {3, 7, 1}, {4, 28, 5}, {5, 13, 2}, {6, 23, 4}, {7, 0, 0},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(StatManager::ShoeSpotOfShoe(c.room, c.id), c.expected)
        << "room " << c.room << " shoe " << c.id;
  }
}

// Robot 16 of room 1 lies past that room's last robot, 15, and gives -1, so a caller must check
// the result before using it as an index.
TEST_F(StatManagerTablesTest, TierOfRobotIsFirstTierHoldingTheId) {
  const LookupCase cases[] = {
      {0, 0, 0},  {0, 1, 1}, {0, 19, 5}, {1, 6, 2}, {1, 1, 0},  {1, 15, 3},
      {2, 21, 4}, {3, 2, 1}, {4, 14, 5}, {5, 6, 2}, {7, 15, 3}, {1, 16, -1},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(StatManager::RobotTierOfRobot(c.room, c.id), c.expected)
        << "room " << c.room << " robot " << c.id;
  }
}

// A spot's shoes are exactly the shoes its tier's robots make, in every room the rows give: as
// many robot tiers as spots, rising, the last spot selling the last shoe, nothing past them.
TEST_F(StatManagerTablesTest, EveryRoomHasMatchingSpotAndRobotTiers) {
  for (int room = 0; room < StatManager::roomCount; ++room) {
    const int tiers = StatManager::Row(room).tiers;
    // Ends the test at once, because tiers - 1 is an index below and would be -1 for a room
    // without tiers.
    ASSERT_GT(tiers, 0) << "room " << room;
    EXPECT_EQ(StatManager::shoeTiers[room][tiers - 1], 28) << "room " << room;
    // Ids start at 0, so the count is the last id plus one: 19 + 1 = 20 robots in room 0.
    EXPECT_EQ(StatManager::Row(room).robots, StatManager::robotTiers[room][tiers - 1] + 1);
    for (int t = 0; t < StatManager::tierColumns; ++t) {
      const bool used = t < tiers;
      EXPECT_EQ(StatManager::shoeTiers[room][t] > 0, used) << "room " << room << " tier " << t;
      // Zero marks an unused column except in column 0, where it can be a real limit: tier 0 of
      // room 0 ends at robot 0.
      EXPECT_EQ(StatManager::robotTiers[room][t] > 0 || t == 0, used)
          << "room " << room << " tier " << t;
      // Only used columns have to rise; the first zero after them would fail the comparison.
      if (used && t > 0) {
        EXPECT_GT(StatManager::shoeTiers[room][t], StatManager::shoeTiers[room][t - 1]);
        EXPECT_GT(StatManager::robotTiers[room][t], StatManager::robotTiers[room][t - 1]);
      }
    }
  }
}

// The tiers of every room as the rules print them: rooms 4 to 7 have the tiers of rooms 0 to 3.
TEST_F(StatManagerTablesTest, TiersOfEveryRoom) {
  using Row = std::array<int, StatManager::tierColumns>;
  const Row shoes[] = {{4, 9, 14, 18, 23, 28}, {5, 12, 22, 28, 0, 0},  {4, 10, 16, 22, 28, 0},
                       {6, 12, 22, 28, 0, 0},  {4, 9, 14, 18, 23, 28}, {5, 12, 22, 28, 0, 0},
                       {4, 10, 16, 22, 28, 0}, {6, 12, 22, 28, 0, 0}};
  const Row robots[] = {{0, 2, 5, 9, 13, 19},  {1, 5, 9, 15, 0, 0},  {2, 6, 10, 15, 21, 0},
                        {1, 5, 9, 15, 0, 0},   {0, 2, 5, 9, 13, 19}, {1, 5, 9, 15, 0, 0},
                        {2, 6, 10, 15, 21, 0}, {1, 5, 9, 15, 0, 0}};
  // Stops before the loop can read past the lists when a room is added without its tiers here.
  ASSERT_EQ(std::size(shoes), static_cast<size_t>(StatManager::roomCount)) << "a room unwritten";
  for (int room = 0; room < StatManager::roomCount; ++room) {
    EXPECT_EQ(StatManager::shoeTiers[room], shoes[room]) << "room " << room;
    EXPECT_EQ(StatManager::robotTiers[room], robots[room]) << "room " << room;
  }
}

// What sets the rooms of the second round apart: their money, their factors and the shown tiers.
TEST_F(StatManagerTablesTest, TheSecondRoundIsRoomsFourToSeven) {
  // A running total of the tiers in the rooms before: 6, 6 + 4 = 10, 10 + 5 = 15, 15 + 4 = 19. The
  // second round adds nothing to it.
  const int shownTierOffset[] = {0, 6, 10, 15, 19, 19, 19, 19};
  ASSERT_EQ(std::size(shownTierOffset), static_cast<size_t>(StatManager::roomCount));
  for (int room = 0; room < StatManager::roomCount; ++room) {
    const game::RoomRow& row = StatManager::Row(room);
    EXPECT_EQ(StatManager::IsUpperRoom(room), room >= 4) << "room " << room;
    EXPECT_EQ(row.shownTierOffset, shownTierOffset[room]) << "room " << room;
    EXPECT_EQ(row.doorTakesAllCash, room == 3) << "room " << room;
  }
  EXPECT_EQ(StatManager::Row(4).costFactor, 1.5f);
  EXPECT_EQ(StatManager::Row(7).blueprintFactor, 5);
  // A percentage: shoe 4 sells for 3.57e9 in room 1 and for 1.2 times that in room 5.
  EXPECT_EQ(StatManager::Row(5).salePriceChange, 20);
  // Room 7's last two spots cost more than room 3's.
  EXPECT_EQ(StatManager::Row(3).spotCost, (std::array<float, 6>{2e27f, 4.5e28f, 1e31f, 3e32f}));
  // The two columns not listed are zero, as these rooms have four spots.
  EXPECT_EQ(StatManager::Row(7).spotCost, (std::array<float, 6>{2e27f, 4.5e28f, 1.5e31f, 4e32f}));
  EXPECT_FALSE(StatManager::IsUpperRoom(-1));
  // IsUpperRoom answers for numbers that have no row, whereas Row throws for them, so a true
  // result does not prove that Row can be called.
  EXPECT_TRUE(StatManager::IsUpperRoom(StatManager::roomCount)) << "past the last room";
  EXPECT_THROW(StatManager::Row(StatManager::roomCount), std::out_of_range);
  EXPECT_THROW(StatManager::Row(-1), std::out_of_range);
}

// The rules are pure: they need no game state, so they answer outside a scene.
TEST(StatManagerOutsideAScene, TheRulesReadNoGameState) {
  // Holds because this test uses no fixture and BalanceTest clears the pointer in TearDown.
  ASSERT_EQ(game::SaveManager::Instance, nullptr);
  EXPECT_FALSE(StatManager::ShoeHasOrder(0, 7));
  EXPECT_EQ(StatManager::RoomDoorCost(3, 6e36f), 6e36f);
  EXPECT_EQ(StatManager::ShoeSellPrice(4, 4), 468);
  EXPECT_EQ(StatManager::IdleShoeAmount(2), 40);
  // The comma depends on the number format that TearDown puts back, so a test that leaves another
  // format set would break this line.
  EXPECT_EQ(game::Utils::SufixMoney(12345, 4), "12,345 ugli");
  EXPECT_EQ(game::Utils::SufixMoney(2.5e6f, 3), "2.50 mil");
}

TEST_F(StatManagerTablesTest, OneDimensionalTables) {
  EXPECT_EQ(StatManager::handmadeMultiplierPerLvl[1], 1);
  EXPECT_EQ(StatManager::handmadeMultiplierPerLvl[17], 60);
  EXPECT_EQ(StatManager::handmadeExpPerLvl[2], 1500);
  EXPECT_EQ(StatManager::handmadeExpPerLvl[17], 40000);
  EXPECT_EQ(StatManager::handmadeOrdersAmountTiers[0], 10);
  EXPECT_EQ(StatManager::handmadeOrdersAmountTiers[19], 1000);
  // Summed rather than compared entry by entry, so moving bonus between skins passes as long as
  // the total and the first entry stay the same.
  int skinTotal = 0;
  for (int bonus : StatManager::shoeSpotSkinExtraBonus)
    skinTotal += bonus;
  EXPECT_EQ(skinTotal, 1100);  // the cap of the spot skins' total
  EXPECT_EQ(StatManager::shoeSpotSkinExtraBonus[0], 0);
  EXPECT_EQ(StatManager::robotSkinExtraBonus, (std::array<int, 4>{0, 50, 100, 200}));
}

}  // namespace
