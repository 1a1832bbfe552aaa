#pragma once

#include <array>
#include <cstddef>

#include "game/state/savefile/Limits.h"

namespace game {

// The game's economy: the fixed balance tables of the eight rooms and the formulas that turn
// them into prices, costs, times and batch sizes. Every formula is a pure function of the room
// it is for; the forms without a room read the room the player is in (SaveManager::roomId).
//
// Every money value and time is single precision and every formula rounds step by step in the
// order it is written, so a price is the same on every device.
class StatManager {
 public:
  static constexpr int roomCount = Limits::rooms;
  static constexpr int shoeCount = Limits::shoes;
  static constexpr int tierColumns = Limits::tiers;
  static constexpr int robotBaseColumns = 22;

  template <typename T, std::size_t Columns>
  using RoomTable = std::array<std::array<T, Columns>, roomCount>;

  // Highest shoe id sold by each spot (tier) of a room; columns past the room's tiers hold 0.
  static const RoomTable<int, tierColumns> shoeTiers;
  // Highest robot id of each tier of a room.
  static const RoomTable<int, tierColumns> robotTiers;
  // Shoes made per successful hit, by handmade level.
  static const std::array<int, 18> handmadeMultiplierPerLvl;
  // Experience needed to reach a handmade level.
  static const std::array<int, 18> handmadeExpPerLvl;
  // Shoes an order asks for, by order size index.
  static const std::array<int, 20> handmadeOrdersAmountTiers;
  // Extra sale-price percentage of each spot skin (0 is the default skin).
  static const std::array<int, 4> shoeSpotSkinExtraBonus;
  // Extra idle production of each robot skin.
  static const std::array<int, 4> robotSkinExtraBonus;

  // Each formula for a given room (and, for the idle amount and the door, the one other value it
  // reads), as a pure function; then the same for the room the player is in.
  static int IdleShoeAmount(int idleLvl);
  static float RoomDoorCost(int room, float cash);
  static float ShoeSpotLevelUpCost(int room, int spotId, int lvl);
  static float RobotMakeTimePerLvl(int room, int tier, int lvl);
  static float ShoeSellPrice(int room, int shoeId);
  static float BlueprintUnlockCost(int room, int shoeId);
  static bool ShoeHasOrder(int room, int shoeId);
  static float RobotLevelUpCost(int room, int robotId, int lvl);
  // The spot that sells a shoe (-1 past the room's last spot).
  static int ShoeSpotOfShoe(int room, int shoeId);
  // The tier a robot belongs to (-1 past the room's last robot).
  static int RobotTierOfRobot(int room, int robotId);
  // The base of a robot's price, before level and plateau.
  static float RobotBaseCost(int room, int robotId);

  static int IdleShoeAmount();
  static float RoomDoorCost();
  static float ShoeSpotLevelUpCost(int spotId, int lvl);
  static float ShoeSpotSellTimePerLvl(int spotId, int lvl);
  static int ShoeSpotBonusPercentagePerLvlPartial(int lvl);
  static int ShoeSpotConcurrentPerLvl(int lvl);
  static float RobotMakeTimePerLvl(int tier, int lvl);
  // The batch a robot ships at the end of each making cycle: the one rule for the batch size.
  static int RobotStatConcurrentPerLvl(int lvl);
  static float ShoeSellPrice(int shoeId);
  static float BlueprintUnlockCost(int shoeId);
  static bool ShoeHasOrder(int shoeId);
  static float RobotLevelUpCost(int robotId, int lvl);
  static int ShoeSpotOfShoe(int shoeId);
  static int RobotTierOfRobot(int robotId);
  static float RobotBaseCost(int robotId);

 private:
  static const RoomTable<float, shoeCount> shoeSell;
  static const RoomTable<float, tierColumns> spotCost;
  static const std::array<float, roomCount> doorCost;
  static const RoomTable<int, 10> plateauShoeIds;
  static const RoomTable<int, 10> plateauShoeMultiplier;
  static const RoomTable<int, 5> plateauUnlockSpots;
  static const RoomTable<int, 5> plateauUnlockSpotsMultiplier;
  static const RoomTable<int, 4> plateauUnlockRobots;
  static const RoomTable<int, 5> blueprintUnlockExtraShoes;
  static const RoomTable<int, 9> shoeIdsWithoutOrder;
  static const RoomTable<float, tierColumns> robotMakeTimeStart;
  static const RoomTable<float, tierColumns> robotMakeTimeEnd;

  static int Room();
  static bool IsUpperRoom(int room);
  static float CostFactor(int room);
  // The slot of `id` in a plateau row, or -1 when the id has no jump.
  template <std::size_t Slots>
  static int PlateauSlot(const std::array<int, Slots>& row, int id);
  static RoomTable<float, robotBaseColumns> BuildRobotBases();
};

// The tables are sized by the limits of the game state.
static_assert(std::tuple_size_v<decltype(StatManager::handmadeOrdersAmountTiers)> ==
              Limits::orderSizes);
static_assert(std::tuple_size_v<decltype(StatManager::handmadeExpPerLvl)> >
              Limits::handmadeMaxLevel);
static_assert(std::tuple_size_v<decltype(StatManager::handmadeMultiplierPerLvl)> >
              Limits::handmadeMaxLevel);
static_assert(std::tuple_size_v<decltype(StatManager::shoeSpotSkinExtraBonus)> == Limits::skins);
static_assert(std::tuple_size_v<decltype(StatManager::robotSkinExtraBonus)> == Limits::skins);
static_assert(StatManager::robotBaseColumns <= Limits::robots);

}  // namespace game
