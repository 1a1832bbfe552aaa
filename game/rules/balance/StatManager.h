#pragma once

#include <array>
#include <cstddef>

#include "game/rules/balance/RoomRow.h"
#include "game/state/savefile/Limits.h"

namespace game {

// The game's economy: the rooms' balance tables and the formulas that turn them into prices,
// costs, times and batch sizes. Each room's tables are its row of game/rules/balance/rooms.json
// (RoomRow); every formula is a pure function of the room it is for and its arguments, so the
// rules can be asked outside a scene.
//
// Every money value and time is single precision and every formula rounds step by step in the
// order it is written, so a price is the same on every device.
class StatManager {
 public:
  static constexpr int roomCount = Limits::rooms;
  static constexpr int shoeCount = Limits::shoes;
  static constexpr int tierColumns = Limits::tiers;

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

  // The row of a room; a room id outside the factory is a fault of the caller (out_of_range).
  static const RoomRow& Row(int room);
  // The row of a room, or of the first or the last room for an id before or past them: for the
  // rules that read any room id (the shown tier, the money's notation).
  static const RoomRow& NearestRow(int room);
  // A room of the second round: its money reads in the second notation and its costs and
  // prices carry the round's factors. An id past the last room counts as the last room.
  static bool IsUpperRoom(int room);
  // The most robots a room has: robot ids below it exist in some room.
  static int MostRobotsInARoom();

  static int IdleShoeAmount(int idleLvl);
  // The door's price; `cash` is what the player holds (a door may take all of it).
  static float RoomDoorCost(int room, float cash);
  static float ShoeSpotLevelUpCost(int room, int spotId, int lvl);
  static float ShoeSpotSellTimePerLvl(int spotId, int lvl);
  static int ShoeSpotBonusPercentagePerLvlPartial(int lvl);
  static int ShoeSpotConcurrentPerLvl(int lvl);
  static float RobotMakeTimePerLvl(int room, int tier, int lvl);
  // The batch a robot ships at the end of each making cycle: the one rule for the batch size.
  static int RobotStatConcurrentPerLvl(int lvl);
  static float ShoeSellPrice(int room, int shoeId);
  static float BlueprintUnlockCost(int room, int shoeId);
  // True for a room id outside the factory.
  static bool ShoeHasOrder(int room, int shoeId);
  static float RobotLevelUpCost(int room, int robotId, int lvl);
  // The spot that sells a shoe (-1 past the room's last spot).
  static int ShoeSpotOfShoe(int room, int shoeId);
  // The tier a robot belongs to (-1 past the room's last robot).
  static int RobotTierOfRobot(int room, int robotId);
  // The base of a robot's price, before level and plateau.
  static float RobotBaseCost(int room, int robotId);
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
// An order chain of room r's tier t asks for the sizes from r + t to three steps above: the last
// room's dearest tier must still find its sizes in the table.
static_assert(Limits::rooms - 1 + Limits::tiers - 1 + 3 < Limits::orderSizes,
              "more rooms than the order sizes reach");

}  // namespace game
