#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/state/savefile/Limits.h"

namespace game {

// The saved part of the game state, as the save file holds it: one member per saved field, in
// the file's order. The game state derives from it, so a saved field is declared here only.
// `handmadeOrdersAmountTier` goes into the file under the member name `handmadeOrdersAmounts`
// (GameDataMembers.h holds the names).
struct GameData {
  static constexpr int shoeCount = Limits::shoes;
  static constexpr int robotCount = Limits::robots;
  static constexpr int spotCount = Limits::spots;

  using ShoeBools = std::array<bool, shoeCount>;
  using ShoeInts = std::array<int, shoeCount>;
  using RobotInts = std::array<int, robotCount>;
  using SpotInts = std::array<int, spotCount>;
  // [spot id][shoe id], row by row.
  using WarehouseGrid = std::array<std::array<int, shoeCount>, spotCount>;

  std::string lastDate;
  float cash = 0;
  int roomId = 0;
  bool nextRoomUnlocked = false;
  ShoeBools unlockedShoes{};
  ShoeInts handmadeShoeAmounts{};
  ShoeInts handmadeOrdersAmountTier{};
  int handmadeActiveId = 0;
  int handmadeLevel = 0;
  int handmadeExp = 0;
  RobotInts robotLevels{};
  RobotInts robotActiveShoeId{};
  SpotInts shoeSpotLevels{};
  SpotInts shoeSpotActiveShoeId{};
  WarehouseGrid shoeSpotsWarehouseAmounts{};
  int idleLvl = 0;
  int totalSpotsUnlocked = 0;
  bool newPlayer = false;
  int64_t highestDate = 0;
  bool cheater = false;
  int spotSelectedSkin = 0;
  int robotSelectedSkin = 0;
  int hourglassAmount = 0;
};

}  // namespace game
