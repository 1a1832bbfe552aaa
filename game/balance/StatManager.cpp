/*
 * Computes the prices, times, bonuses and counts of spots, shoes and robots from constant tables
 * indexed by room. Rooms 4 to 7 mostly reuse the rows of rooms 0 to 3, and the price formulas then
 * apply a room factor as their last step. Plateau ids get an extra multiplier: PlateauSlot finds
 * the id's column in one table, and that column is read in a parallel one. Overloads without a
 * room take it from SaveManager::Instance, which must be set. Apart from the room in ShoeHasOrder,
 * rooms and ids are used as indexes unchecked, so callers must pass valid ones.
 */
#include "game/balance/StatManager.h"

#include "game/state/SaveManager.h"

namespace game {

namespace {

template <typename T, std::size_t Columns>
using FourRooms = std::array<std::array<T, Columns>, 4>;

// Rooms 4 to 7 run through the tables of rooms 0 to 3 again.
template <typename T, std::size_t Columns>
constexpr StatManager::RoomTable<T, Columns> RepeatRooms(const FourRooms<T, Columns>& rows) {
  StatManager::RoomTable<T, Columns> table{};
  for (int room = 0; room < StatManager::roomCount; ++room)
    table[room] = rows[room % 4];
  return table;
}

// Room factors of rooms 4 to 7, indexed by room - 4.
constexpr std::array<float, 4> kCostFactor = {1.5f, 2.0f, 3.0f, 4.0f};
// Multiplies a cost built on ShoeSellPrice, which already includes kSalePriceChange, so the two
// compound: a blueprint in room 5 costs 1.2 * 3 = 3.6 times the one in room 1.
constexpr std::array<float, 4> kBlueprintFactor = {2.0f, 3.0f, 4.0f, 5.0f};
// Percent added to the sale price: what sells for 100 in room 0 sells for 90 in room 4.
constexpr std::array<int, 4> kSalePriceChange = {-10, 20, 30, 40};

// A robot's price basis is one spot's purchase basis divided or multiplied by a factor.
struct RobotBaseRecipe {
  int spot = -1;  // -1: the room has no such robot
  bool divide = false;
  float factor = 0;
};

// Kept as a division because a factor such as one third has no exact float value.
constexpr RobotBaseRecipe Div(int spot, float by) {
  return {spot, true, by};
}
constexpr RobotBaseRecipe Mul(int spot, float by) {
  return {spot, false, by};
}
constexpr RobotBaseRecipe Same(int spot) {
  return {spot, false, 1.0f};
}
// Keeps the default spot of -1, which BuildRobotBases skips, so the robot's base stays 0.
constexpr RobotBaseRecipe None() {
  return {};
}

using RobotRecipes = std::array<RobotBaseRecipe, StatManager::robotBaseColumns>;

// Rooms 0 to 3 (4 to 6 repeat 0 to 2); room 7 prices its middle robots higher than room 3.
constexpr std::array<RobotRecipes, 5> kRobotRecipes = {{
    {Div(0, 3),    Div(1, 3),    Mul(1, 0.5f), Div(2, 3),     Mul(2, 0.5f),  Mul(2, 2),
     Div(3, 3),    Mul(3, 0.5f), Mul(3, 2),    Mul(3, 3),     Div(4, 3),     Mul(4, 0.5f),
     Same(4),      Same(4),      Div(5, 6),    Mul(5, 0.25f), Mul(5, 0.25f), Mul(5, 0.5f),
     Mul(5, 0.5f), Same(5),      None(),       None()},
    {Div(0, 3), Mul(0, 0.5f),  Div(1, 3),    Mul(1, 0.5f), Mul(1, 2),      Mul(1, 2),
     Div(2, 6), Mul(2, 0.25f), Div(2, 3),    Mul(2, 0.5f), Mul(3, 0.125f), Div(3, 6),
     Div(3, 5), Div(3, 3),     Mul(3, 0.5f), Same(3),      None(),         None(),
     None(),    None(),        None(),       None()},
    {Div(0, 3),     Mul(0, 0.5f),  Same(0),      Div(1, 3),    Mul(1, 0.5f),   Same(1),
     Mul(1, 2),     Mul(2, 0.25f), Mul(2, 0.5f), Mul(2, 0.5f), Same(2),        Div(3, 6),
     Mul(3, 0.25f), Mul(3, 0.5f),  Same(3),      Same(3),      Mul(4, 0.125f), Div(4, 6),
     Mul(4, 0.25f), Mul(4, 0.5f),  Same(4),      Same(4)},
    {Mul(0, 0.5f),  Mul(0, 2),     Mul(1, 0.5f), Same(1),      Mul(1, 2),      Mul(1, 4),
     Div(2, 6),     Mul(2, 0.25f), Mul(2, 0.5f), Mul(2, 0.5f), Mul(3, 0.125f), Div(3, 6),
     Mul(3, 0.25f), Mul(3, 0.25f), Mul(3, 0.5f), Same(3),      None(),         None(),
     None(),        None(),        None(),       None()},
    {Mul(0, 0.5f), Mul(0, 2),    Mul(1, 0.5f), Same(1),   Mul(1, 2), Mul(1, 4),
     Div(2, 3),    Mul(2, 0.5f), Same(2),      Mul(2, 2), Div(3, 3), Mul(3, 0.5f),
     Same(3),      Mul(3, 2),    Mul(3, 3),    Mul(3, 3), None(),    None(),
     None(),       None(),       None(),       None()},
}};

// Room 7 has the fifth row to itself; the others wrap, so room 5 reads row 1.
const RobotRecipes& RecipesOfRoom(int room) {
  return kRobotRecipes[room == 7 ? 4 : room % 4];
}

// The step divisor of a spot's level-up: from level 30 the cost doubles, from 40 it doubles again.
float SpotLevelDivisor(int lvl) {
  // A smaller divisor means a higher cost, so each band starts with a jump: level 9 costs 9 / 5 =
  // 1.8 times the base, level 10 costs 10 / 2 = 5 times.
  if (lvl < 10) return 5.0f;
  if (lvl < 20) return 2.0f;
  if (lvl < 30) return 1.0f;
  if (lvl < 40) return 0.5f;
  return 0.25f;
}

// Works like SpotLevelDivisor in bands of five levels: level 4 costs 4 / 5 = 0.8 times the base,
// level 5 costs 2.5 times and level 20 costs 20 / 0.2 = 100 times.
float RobotLevelDivisor(int lvl) {
  if (lvl < 5) return 5.0f;
  if (lvl < 10) return 2.0f;
  if (lvl < 15) return 0.5f;
  if (lvl < 20) return 0.33333334f;
  return 0.2f;
}

// The column of blueprintUnlockExtraShoes: six shoes to a band, with everything from 24 up in band
// 4 so that the index stays within the five columns.
int BlueprintBand(int shoeId) {
  return shoeId >= 24 ? 4 : shoeId / 6;
}

}  // namespace

// Each entry is the last shoe id of a spot, so spot 1 of room 0 covers shoes 5 to 9.
// ShoeSpotOfShoe needs the entries in rising order. The zeros fill unused columns and are never
// matched: id 0 stops at the first column, and higher ids pass them by.
const StatManager::RoomTable<int, StatManager::tierColumns> StatManager::shoeTiers =
    RepeatRooms<int, tierColumns>({{
        {4, 9, 14, 18, 23, 28},
        {5, 12, 22, 28, 0, 0},
        {4, 10, 16, 22, 28, 0},
        {6, 12, 22, 28, 0, 0},
    }});

// The last robot id of each tier, in the same form as shoeTiers. A row's highest entry has to
// agree with kRobotRecipes: it is 19 in room 0, where robots 20 and 21 are None.
const StatManager::RoomTable<int, StatManager::tierColumns> StatManager::robotTiers =
    RepeatRooms<int, tierColumns>({{
        {0, 2, 5, 9, 13, 19},
        {1, 5, 9, 15, 0, 0},
        {2, 6, 10, 15, 21, 0},
        {1, 5, 9, 15, 0, 0},
    }});

// Prices by shoe id before ShoeSellPrice adds the plateau jump and the room's change.
const StatManager::RoomTable<float, StatManager::shoeCount> StatManager::shoeSell =
    RepeatRooms<float, shoeCount>({{
        {50,     150,    280,    400,    500,    900,     1400,   1800,   2400,  3000,
         6100,   7300,   9500,   12800,  16000,  36500,   43300,  57600,  72000, 93000,
         120000, 185000, 224000, 280000, 888000, 1.27e6f, 1.8e6f, 2.4e6f, 3e6f},
        {5.4e8f,   8.71e8f,  1.1e9f,   2.4e9f,   3.57e9f,  4e9f,     5e9f,    9e9f,
         1.2e10f,  1.7e10f,  2.1e10f,  2.4e10f,  3e10f,    3.4e10f,  4.5e10f, 5.8e10f,
         1.28e11f, 1.65e11f, 1.89e11f, 2.24e11f, 2.76e11f, 3.04e11f, 3.8e11f, 4.96e12f,
         5.59e12f, 9.73e12f, 1.6e13f,  2.4e13f,  3e13f},
        {6e16f,   8.5e16f,  1.9e17f, 3.04e17f, 3.8e17f, 4.5e18f,  5e18f,    6.9e18f,
         7.4e18f, 9.6e18f,  1.2e19f, 2.4e19f,  3.5e19f, 4.6e19f,  5e19f,    6.2e19f,
         7.8e19f, 1.35e20f, 2.2e20f, 3.8e20f,  4.6e20f, 6.59e20f, 8.24e20f, 4e21f,
         7e21f,   9e21f,    1.2e22f, 1.6e22f,  2e22f},
        {8e25f,   1.5e26f, 3.6e26f, 5.4e26f, 7.2e26f, 8e26f,   1e27f,   2e27f,   5e27f,   8e27f,
         1e28f,   1.6e28f, 2e28f,   5e28f,   8e28f,   1.7e29f, 2.1e29f, 3e29f,   3.2e29f, 3.7e29f,
         4.2e29f, 4.8e29f, 6e29f,   8e30f,   9e30f,   1.4e31f, 2.5e31f, 3.2e31f, 4e31f},
    }});

namespace {

// Room 7 asks more for its last two spots than room 3 does.
constexpr StatManager::RoomTable<float, StatManager::tierColumns> BuildSpotCost(
    const FourRooms<float, StatManager::tierColumns>& rows) {
  auto table = RepeatRooms<float, StatManager::tierColumns>(rows);
  // Replaces the 1e31 and 3e32 copied from room 3. This has to happen after the repeat, which
  // would otherwise overwrite it.
  table[7][2] = 1.5e31f;
  table[7][3] = 4e32f;
  return table;
}

}  // namespace

// The basis for robots as well as spots, because the recipes name these columns: raising room 0's
// 600 to 900 would move its robot 0 from 200 to 300.
const StatManager::RoomTable<float, StatManager::tierColumns> StatManager::spotCost =
    BuildSpotCost({{
        {600, 12000, 100000, 800000, 4e6f, 4.5e7f},
        {6e9f, 8e10f, 8e12f, 2e14f, 0, 0},
        {9.8e17f, 5e19f, 9e20f, 1e22f, 2.3e23f, 0},
        {2e27f, 4.5e28f, 1e31f, 3e32f, 0, 0},
    }});

// Room 3's entry is a floor: the door takes all the cash above it.
const std::array<float, StatManager::roomCount> StatManager::doorCost = {
    1e11f, 2e18f, 1e27f, 5e36f, 2e11f, 4e18f, 2e27f, 9.999e36f};

// Shares its columns with plateauShoeMultiplier, so an id and its multiplier must be moved
// together. Both the sale price and the blueprint cost read the pair.
const StatManager::RoomTable<int, 10> StatManager::plateauShoeIds = RepeatRooms<int, 10>({{
    {4, 7, 10, 14, 17, 19, 20, 23, 27, 28},
    {3, 8, 9, 12, 15, 17, 20, 24, 27, 28},
    {2, 5, 9, 12, 15, 16, 19, 22, 23, 25},
    {1, 5, 8, 13, 15, 17, 19, 21, 22, 26},
}});

const StatManager::RoomTable<int, 10> StatManager::plateauShoeMultiplier = RepeatRooms<int, 10>({{
    {2, 4, 6, 5, 4, 8, 15, 5, 8, 10},
    {2, 4, 2, 8, 15, 2, 8, 3, 3, 4},
    {3, 4, 5, 6, 4, 4, 8, 6, 8, 5},
    {4, 8, 6, 10, 5, 8, 6, 5, 3, 5},
}});

// Shares its columns with plateauUnlockSpotsMultiplier. The -1 entries fill unused columns and
// match no spot id.
const StatManager::RoomTable<int, 5> StatManager::plateauUnlockSpots = RepeatRooms<int, 5>({{
    {1, 2, 3, 4, 5},
    {1, 2, 3, -1, -1},
    {1, 2, 3, 4, -1},
    {1, 2, 3, -1, -1},
}});

const StatManager::RoomTable<int, 5> StatManager::plateauUnlockSpotsMultiplier =
    RepeatRooms<int, 5>({{
        {2, 3, 4, 6, 10},
        {5, 5, 8, 0, 0},
        {2, 4, 10, 6, 0},
        {4, 6, 10, 0, 0},
    }});

const StatManager::RoomTable<int, 4> StatManager::plateauUnlockRobots = RepeatRooms<int, 4>({{
    {4, 11, 16, 17},
    {1, 5, 12, 14},
    {5, 10, 13, 20},
    {3, 8, 9, 13},
}});

// Indexed by BlueprintBand, not by shoe id.
const StatManager::RoomTable<int, 5> StatManager::blueprintUnlockExtraShoes = RepeatRooms<int, 5>({{
    {1, 2, 5, 10, 1},
    {1, 3, 7, 15, 2},
    {2, 5, 4, 8, 3},
    {1, 10, 5, 4, 2},
}});

const StatManager::RoomTable<int, 9> StatManager::shoeIdsWithoutOrder = RepeatRooms<int, 9>({{
    {7, 11, 14, 16, 17, 21, 23, 24, 26},
    {2, 4, 6, 10, 14, 17, 18, 20, 22},
    {1, 5, 8, 12, 14, 18, 19, 22, 24},
    {3, 6, 7, 9, 15, 16, 20, 21, 25},
}});

// The make time of a tier at level 0; robotMakeTimeEnd holds the one at level 30, and
// RobotMakeTimePerLvl draws a straight line between them.
const StatManager::RoomTable<float, StatManager::tierColumns> StatManager::robotMakeTimeStart =
    RepeatRooms<float, tierColumns>({{
        {10, 14, 20, 30, 30, 40},
        {14, 30, 30, 40, 0, 0},
        {20, 30, 30, 35, 40, 0},
        {14, 30, 30, 40, 0, 0},
    }});

const StatManager::RoomTable<float, StatManager::tierColumns> StatManager::robotMakeTimeEnd =
    RepeatRooms<float, tierColumns>({{
        {3.5f, 7.5f, 11.5f, 16, 16, 20},
        {7.5f, 16, 16, 20, 0, 0},
        {11.5f, 16, 16, 17.5f, 20, 0},
        {7.5f, 16, 16, 20, 0, 0},
    }});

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

int StatManager::Room() {
  return SaveManager::Instance->roomId;
}

// Guards the factor arrays, which are indexed by room - 4.
bool StatManager::IsUpperRoom(int room) {
  return room >= 4 && room < roomCount;
}

float StatManager::CostFactor(int room) {
  return IsUpperRoom(room) ? kCostFactor[room - 4] : 1.0f;
}

// Returns the column that holds the id, or -1. Column 0 is a valid hit, so callers must test for
// >= 0 and not for a nonzero result.
template <std::size_t Slots>
int StatManager::PlateauSlot(const std::array<int, Slots>& row, int id) {
  for (std::size_t slot = 0; slot < Slots; ++slot) {
    if (row[slot] == id) return static_cast<int>(slot);
  }
  return -1;
}

int StatManager::IdleShoeAmount(int idleLvl) {
  return idleLvl * 20;
}

// With 8e36 in cash, room 3's door costs 8e36; with 1e36 it costs 5e36 and is out of reach. Room 7
// repeats room 3's tables but has a fixed door price.
float StatManager::RoomDoorCost(int room, float cash) {
  if (room != 3) return doorCost[room];
  return cash > doorCost[3] ? cash : doorCost[3];
}

// Level 1 has its own rule: the base alone, or times the multiplier of a plateau spot. In room 0,
// spot 0 costs 600 and spot 1 costs 12000 * 2 = 24000. Other levels scale with the level and its
// divisor, so spot 0 costs 600 * 10 / 2 = 3000 at level 10. Room 4 asks 1.5 times these prices.
float StatManager::ShoeSpotLevelUpCost(int room, int spotId, int lvl) {
  const float base = spotCost[room][spotId];
  float cost = base;
  if (lvl == 1) {
    const int slot = PlateauSlot(plateauUnlockSpots[room], spotId);
    if (slot >= 0) cost = base * static_cast<float>(plateauUnlockSpotsMultiplier[room][slot]);
  } else {
    cost = base * static_cast<float>(lvl) / SpotLevelDivisor(lvl);
  }
  if (IsUpperRoom(room)) cost = cost * CostFactor(room);
  return cost;
}

// Falls by 0.1 a level from 9: level 10 gives 8. The spot makes no difference.
float StatManager::ShoeSpotSellTimePerLvl(int /*spotId*/, int lvl) {
  return static_cast<float>(lvl) * -0.1f + 9.0f;
}

// The steps add up, since a high level passes every earlier test too: level 9 gives 18, level 10
// gives 20 * 2 = 40, level 20 gives 40 * 2 * 1.5 = 120 and level 50 gives 100 * 18 = 1800.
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
  // Integer division gives one more for every ten levels: 2 at level 10, 5 at level 49.
  return lvl / 10 + 1;
}

float StatManager::RobotMakeTimePerLvl(int room, int tier, int lvl) {
  const float start = robotMakeTimeStart[room][tier];
  const float end = robotMakeTimeEnd[room][tier];
  // Room 0, tier 0 goes from 10 to 3.5, so level 15 gives 10 - 6.5 / 30 * 15 = 6.75.
  return start + ((end - start) / 30.0f) * static_cast<float>(lvl);
}

int StatManager::RobotStatConcurrentPerLvl(int lvl) {
  if (lvl < 10) return 1;
  if (lvl < 20) return 2;
  if (lvl < 30) return 4;
  return 6;
}

float StatManager::ShoeSellPrice(int room, int shoeId) {
  float price = shoeSell[room][shoeId];
  const int slot = PlateauSlot(plateauShoeIds[room], shoeId);
  if (slot >= 0) {
    // A multiplier counts in fiftieths of the price here: shoe 4 of room 0 has 2, so 500 becomes
    // 500 + 500 * 0.04 = 520.
    const float jump = static_cast<float>(plateauShoeMultiplier[room][slot]) / 50.0f;
    price = price + price * jump;
  }
  if (IsUpperRoom(room)) {
    // Works on the price with its plateau jump already in it: the 520 of shoe 4 becomes 468 in
    // room 4.
    price = price + (price * static_cast<float>(kSalePriceChange[room - 4])) / 100.0f;
  }
  return price;
}

// Starts from the sale price of the shoe before this one. For shoe 4 in room 0, shoe 3 sells for
// 400, the share is 1 * 4, and 400 * (4 + 20) = 9600; its plateau multiplier of 2 makes that
// 19200.
float StatManager::BlueprintUnlockCost(int room, int shoeId) {
  const int band = BlueprintBand(shoeId);
  const int extra = blueprintUnlockExtraShoes[room][band];
  // The last band grows with the square of the id: in room 0, shoe 23 has a share of 10 * 23 = 230
  // and shoe 24 has 24 * 24 * 1 = 576.
  const int share = band == 4 ? shoeId * shoeId * extra : extra * shoeId;
  // Shoe 0 has no predecessor, so it uses its own price; an index of -1 would read outside the
  // table.
  const int priceId = shoeId == 0 ? 0 : shoeId - 1;
  float cost = ShoeSellPrice(room, priceId) * static_cast<float>(share + 20);
  const int slot = PlateauSlot(plateauShoeIds[room], shoeId);
  // Here the multiplier applies in full, not in fiftieths as in ShoeSellPrice.
  if (slot >= 0) cost = cost * static_cast<float>(plateauShoeMultiplier[room][slot]);
  if (IsUpperRoom(room)) cost = cost * kBlueprintFactor[room - 4];
  return cost;
}

bool StatManager::ShoeHasOrder(int room, int shoeId) {
  // A room outside the tables has no exclusion list, so every shoe counts as having an order.
  if (room < 0 || room >= roomCount) return true;
  return PlateauSlot(shoeIdsWithoutOrder[room], shoeId) < 0;
}

StatManager::RoomTable<float, StatManager::robotBaseColumns> StatManager::BuildRobotBases() {
  // Starts at zero, which is what remains for robots the loop skips.
  RoomTable<float, robotBaseColumns> bases{};
  for (int room = 0; room < roomCount; ++room) {
    const RobotRecipes& recipes = RecipesOfRoom(room);
    for (int robot = 0; robot < robotBaseColumns; ++robot) {
      const RobotBaseRecipe& recipe = recipes[robot];
      if (recipe.spot < 0) continue;
      // Reads the row of the room itself, so room 7's raised spot prices carry over into its
      // robots. Room 0's robot 0 is Div(0, 3): 600 / 3 = 200.
      const float basis = spotCost[room][recipe.spot];
      bases[room][robot] = recipe.divide ? basis / recipe.factor : basis * recipe.factor;
    }
  }
  return bases;
}

float StatManager::RobotBaseCost(int room, int robotId) {
  // Built once, on the first call, and only read from then on. The value is the plain base,
  // without level or room factor.
  static const RoomTable<float, robotBaseColumns> bases = BuildRobotBases();
  return bases[room][robotId];
}

// Follows the shape of ShoeSpotLevelUpCost, with one fixed multiplier for plateau robots. Robot 4
// of room 0 has a base of 100000 * 0.5 = 50000 and costs 250000 at level 1; in room 4 the factor
// 1.5 makes it 375000.
float StatManager::RobotLevelUpCost(int room, int robotId, int lvl) {
  const float base = RobotBaseCost(room, robotId);
  float cost = base;
  if (lvl == 1) {
    // The room's four plateau robots are bought at five times their base.
    if (PlateauSlot(plateauUnlockRobots[room], robotId) >= 0) cost = base * 5.0f;
  } else {
    // Robot 0 of room 0, with its base of 200, costs 200 * 4 / 5 = 160 at level 4 and 200 * 5 / 2
    // = 500 at level 5.
    cost = (base * static_cast<float>(lvl)) / RobotLevelDivisor(lvl);
  }
  if (IsUpperRoom(room)) cost = cost * CostFactor(room);
  return cost;
}

int StatManager::ShoeSpotOfShoe(int room, int shoeId) {
  const auto& tiers = shoeTiers[room];
  for (int spot = 0; spot < tierColumns; ++spot) {
    // The first spot whose last shoe is not below this one: in room 0, shoe 5 passes 4 and stops
    // at 9, which is spot 1.
    if (tiers[spot] >= shoeId) return spot;
  }
  // Reached by ids above the room's last shoe; callers must not use the result as an index
  // unchecked.
  return -1;
}

// Searches robotTiers as ShoeSpotOfShoe searches shoeTiers: in room 1, robot 6 passes 1 and 5 and
// stops at 9, tier 2, while robot 16 is past the last entry and gives -1.
int StatManager::RobotTierOfRobot(int room, int robotId) {
  const auto& tiers = robotTiers[room];
  for (int tier = 0; tier < tierColumns; ++tier) {
    if (tiers[tier] >= robotId) return tier;
  }
  return -1;
}

// The same formulas for the room the player is in.

int StatManager::IdleShoeAmount() {
  return IdleShoeAmount(SaveManager::Instance->idleLvl);
}

float StatManager::RoomDoorCost() {
  // The cash is passed along because room 3's price depends on it, so the result can change
  // between two calls.
  return RoomDoorCost(Room(), SaveManager::Instance->cash);
}

float StatManager::ShoeSpotLevelUpCost(int spotId, int lvl) {
  return ShoeSpotLevelUpCost(Room(), spotId, lvl);
}

float StatManager::RobotMakeTimePerLvl(int tier, int lvl) {
  return RobotMakeTimePerLvl(Room(), tier, lvl);
}

float StatManager::ShoeSellPrice(int shoeId) {
  return ShoeSellPrice(Room(), shoeId);
}

float StatManager::BlueprintUnlockCost(int shoeId) {
  return BlueprintUnlockCost(Room(), shoeId);
}

bool StatManager::ShoeHasOrder(int shoeId) {
  return ShoeHasOrder(Room(), shoeId);
}

float StatManager::RobotLevelUpCost(int robotId, int lvl) {
  return RobotLevelUpCost(Room(), robotId, lvl);
}

int StatManager::ShoeSpotOfShoe(int shoeId) {
  return ShoeSpotOfShoe(Room(), shoeId);
}

int StatManager::RobotTierOfRobot(int robotId) {
  return RobotTierOfRobot(Room(), robotId);
}

float StatManager::RobotBaseCost(int robotId) {
  return RobotBaseCost(Room(), robotId);
}

}  // namespace game
