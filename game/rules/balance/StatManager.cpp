/*
 * Turns the room rows into prices, times and bonuses. The price methods fetch their row through
 * Row, which throws on an unknown room, start from a table value, apply the level or plateau step,
 * and finish with the upper-room factor. Shoe prices feed blueprint prices and spot costs feed
 * robot costs, so a change to one carries into the other. Spot, tier, shoe and robot ids index the
 * arrays unchecked, so callers must pass ids within the columns.
 */
#include "game/rules/balance/StatManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/rules/balance/RoomRowData.h"

namespace game {

namespace {

// A table of every room from one field of the rows.
template <typename T, std::size_t Columns>
constexpr StatManager::RoomTable<T, Columns> Column(std::array<T, Columns> RoomRow::*field) {
  StatManager::RoomTable<T, Columns> table{};
  for (int room = 0; room < StatManager::roomCount; ++room)
    table[room] = kRoomRows[room].*field;
  return table;
}

// The step divisor of a spot's level-up: from level 30 the cost doubles, from 40 it doubles again.
float SpotLevelDivisor(int lvl) {
  if (lvl < 10) return 5.0f;
  if (lvl < 20) return 2.0f;
  if (lvl < 30) return 1.0f;
  if (lvl < 40) return 0.5f;
  return 0.25f;
}

// The divisor falls as levels rise, so the price jumps at each band: level 14 costs 28 times the
// base, level 15 costs 45 times.
float RobotLevelDivisor(int lvl) {
  if (lvl < 5) return 5.0f;
  if (lvl < 10) return 2.0f;
  if (lvl < 15) return 0.5f;
  if (lvl < 20) return 0.33333334f;
  return 0.2f;
}

// The first slot of a row's list of ids that holds `id`, or -1 when none does.
template <std::size_t Slots>
int SlotOf(const std::array<int, Slots>& ids, int id) {
  for (std::size_t slot = 0; slot < Slots; ++slot) {
    if (ids[slot] == id) return static_cast<int>(slot);
  }
  return -1;
}

// The first plateau slot of `id`, or -1 when the id has no jump.
template <std::size_t Slots>
int SlotOf(const std::array<RoomRow::Plateau, Slots>& slots, int id) {
  for (std::size_t slot = 0; slot < Slots; ++slot) {
    if (slots[slot].id == id) return static_cast<int>(slot);
  }
  return -1;
}

// The cap matters from id 30, where the division alone would give band 5, past a row's five
// factors.
int BlueprintBand(int shoeId) {
  return shoeId >= 24 ? 4 : shoeId / 6;
}

}  // namespace

const StatManager::RoomTable<int, StatManager::tierColumns> StatManager::shoeTiers =
    Column(&RoomRow::shoeTiers);
const StatManager::RoomTable<int, StatManager::tierColumns> StatManager::robotTiers =
    Column(&RoomRow::robotTiers);

const std::array<int, 18> StatManager::handmadeMultiplierPerLvl = {
    0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60};

const std::array<int, 18> StatManager::handmadeExpPerLvl = {
    0,     0,     1500,  4500,  8500,  6500,  9000,  10000, 15000,
    12000, 15000, 18000, 20000, 15000, 22000, 10000, 25000, 40000};

const std::array<int, 20> StatManager::handmadeOrdersAmountTiers = {
    10,  20,  40,  60,  100, 140, 200, 250, 300, 350,
    400, 450, 500, 600, 650, 730, 790, 820, 900, 1000};

const std::array<int, 4> StatManager::shoeSpotSkinExtraBonus = {0, 150, 350, 600};
const std::array<int, 4> StatManager::robotSkinExtraBonus = {0, 50, 100, 200};

const RoomRow& StatManager::Row(int room) {
  if (room < 0 || room >= roomCount) {
    throw std::out_of_range("no room " + std::to_string(room) + ": the factory has rooms 0 to " +
                            std::to_string(roomCount - 1));
  }
  return kRoomRows[room];
}

// Clamps where Row throws: room -1 reads row 0, and a room past the end reads the last.
const RoomRow& StatManager::NearestRow(int room) {
  return kRoomRows[std::clamp(room, 0, roomCount - 1)];
}

bool StatManager::IsUpperRoom(int room) {
  return NearestRow(room).upper;
}

int StatManager::MostRobotsInARoom() {
  static constexpr int most = [] {
    int robots = 0;
    for (const RoomRow& row : kRoomRows)
      robots = std::max(robots, row.robots);
    return robots;
  }();
  return most;
}

int StatManager::IdleShoeAmount(int idleLvl) {
  return idleLvl * 20;
}

// With a table price of 1000, a door that takes all cash costs 2500 at 2500 cash and still 1000 at
// 400.
float StatManager::RoomDoorCost(int room, float cash) {
  const RoomRow& row = Row(room);
  if (!row.doorTakesAllCash) return row.doorCost;
  return cash > row.doorCost ? cash : row.doorCost;
}

float StatManager::ShoeSpotLevelUpCost(int room, int spotId, int lvl) {
  const RoomRow& row = Row(room);
  const float base = row.spotCost[spotId];
  float cost = base;
  // Level 1 skips the divisor, which would cut the price to a fifth of the base; the plateau
  // multiplier applies at this level alone.
  if (lvl == 1) {
    const int slot = SlotOf(row.plateauUnlockSpots, spotId);
    if (slot >= 0) cost = base * static_cast<float>(row.plateauUnlockSpots[slot].multiplier);
  } else {
    cost = base * static_cast<float>(lvl) / SpotLevelDivisor(lvl);
  }
  if (row.upper) cost = cost * row.costFactor;
  return cost;
}

float StatManager::ShoeSpotSellTimePerLvl(int /*spotId*/, int lvl) {
  return static_cast<float>(lvl) * -0.1f + 9.0f;
}

// The steps compound: level 9 gives 18, level 10 gives 20 * 2 = 40, level 20 gives 40 * 2 * 1.5 =
// 120.
int StatManager::ShoeSpotBonusPercentagePerLvlPartial(int lvl) {
  float bonus = 2.0f * static_cast<float>(lvl);
  if (lvl >= 10) bonus *= 2.0f;
  if (lvl >= 20) bonus *= 1.5f;
  if (lvl >= 30) bonus *= 2.0f;
  if (lvl >= 40) bonus *= 1.5f;
  if (lvl >= 50) bonus *= 2.0f;
  return static_cast<int>(bonus);
}

int StatManager::ShoeSpotConcurrentPerLvl(int lvl) {
  if (lvl < 10) return 1;
  if (lvl >= 50) return 6;
  return lvl / 10 + 1;
}

float StatManager::RobotMakeTimePerLvl(int room, int tier, int lvl) {
  const RoomRow& row = Row(room);
  const float start = row.robotMakeTimeStart[tier];
  const float end = row.robotMakeTimeEnd[tier];
  // A straight line from start at level 0 to end at level 30; higher levels would run on past end.
  return start + ((end - start) / 30.0f) * static_cast<float>(lvl);
}

int StatManager::RobotStatConcurrentPerLvl(int lvl) {
  if (lvl < 10) return 1;
  if (lvl < 20) return 2;
  if (lvl < 30) return 4;
  return 6;
}

float StatManager::ShoeSellPrice(int room, int shoeId) {
  const RoomRow& row = Row(room);
  float price = row.shoeSell[shoeId];
  const int slot = SlotOf(row.plateauShoes, shoeId);
  if (slot >= 0) {
    // The multiplier counts in fiftieths added to the price: 25 adds half, 50 doubles it.
    const float jump = static_cast<float>(row.plateauShoes[slot].multiplier) / 50.0f;
    price = price + price * jump;
  }
  if (row.upper) {
    price = price + (price * static_cast<float>(row.salePriceChange)) / 100.0f;
  }
  return price;
}

float StatManager::BlueprintUnlockCost(int room, int shoeId) {
  const RoomRow& row = Row(room);
  const int band = BlueprintBand(shoeId);
  const int extra = row.blueprintUnlockExtraShoes[band];
  // The last band grows with the square of the id. Shoe 7 with a factor of 3 gives 21, so its cost
  // starts at 41 times the price of shoe 6.
  const int share = band == 4 ? shoeId * shoeId * extra : extra * shoeId;
  // Shoe 0 has no shoe before it, so it is priced from itself.
  const int priceId = shoeId == 0 ? 0 : shoeId - 1;
  float cost = ShoeSellPrice(room, priceId) * static_cast<float>(share + 20);
  const int slot = SlotOf(row.plateauShoes, shoeId);
  if (slot >= 0) cost = cost * static_cast<float>(row.plateauShoes[slot].multiplier);
  if (row.upper) cost = cost * row.blueprintFactor;
  return cost;
}

bool StatManager::ShoeHasOrder(int room, int shoeId) {
  // An unknown room answers true here, where Row would throw.
  if (room < 0 || room >= roomCount) return true;
  return SlotOf(kRoomRows[room].shoeIdsWithoutOrder, shoeId) < 0;
}

float StatManager::RobotBaseCost(int room, int robotId) {
  const RoomRow& row = Row(room);
  const RoomRow::RobotCost& recipe = row.robotCost[robotId];
  if (recipe.spot < 0) return 0;
  // Taken without costFactor, which RobotLevelUpCost applies at its end; adding it here too would
  // count it twice.
  const float basis = row.spotCost[recipe.spot];
  return recipe.divide ? basis / recipe.factor : basis * recipe.factor;
}

float StatManager::RobotLevelUpCost(int room, int robotId, int lvl) {
  const RoomRow& row = Row(room);
  const float base = RobotBaseCost(room, robotId);
  float cost = base;
  if (lvl == 1) {
    // The room's plateau robots are bought at five times their base.
    if (SlotOf(row.plateauUnlockRobots, robotId) >= 0) cost = base * 5.0f;
  } else {
    cost = (base * static_cast<float>(lvl)) / RobotLevelDivisor(lvl);
  }
  if (row.upper) cost = cost * row.costFactor;
  return cost;
}

// Relies on rising tiers: with tops 2, 5 and 9, shoe 3 lands on spot 1. Unused columns hold 0, so
// an id above the last top gives -1.
int StatManager::ShoeSpotOfShoe(int room, int shoeId) {
  const auto& tiers = Row(room).shoeTiers;
  for (int spot = 0; spot < tierColumns; ++spot) {
    if (tiers[spot] >= shoeId) return spot;
  }
  return -1;
}

// The same search over robotTiers, whose tops must rise too.
int StatManager::RobotTierOfRobot(int room, int robotId) {
  const auto& tiers = Row(room).robotTiers;
  for (int tier = 0; tier < tierColumns; ++tier) {
    if (tiers[tier] >= robotId) return tier;
  }
  return -1;
}

}  // namespace game
