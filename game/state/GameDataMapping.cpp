/*
 * Copies the saved fields between the live state and a GameData record, and checks a record's
 * values against fixed ranges. The two copies mirror each other, so a new saved field needs a line
 * in both. ToState checks nothing itself: an out-of-range value reaches the state unless the
 * caller asks Problem first.
 */
#include "game/state/GameDataMapping.h"

#include "game/state/SaveManager.h"

namespace game {

// Starts from a default record, so a field without a line here would be saved with its default
// value.
GameData GameDataMapping::FromState(const SaveManager& state) {
  GameData data;
  data.lastDate = state.lastDate;
  data.cash = state.cash;
  data.roomId = state.roomId;
  data.nextRoomUnlocked = state.nextRoomUnlocked;
  data.unlockedShoes = state.unlockedShoes;
  data.handmadeShoeAmounts = state.handmadeShoeAmounts;
  data.handmadeOrdersAmounts = state.handmadeOrdersAmountTier;
  data.handmadeActiveId = state.handmadeActiveId;
  data.handmadeLevel = state.handmadeLevel;
  data.handmadeExp = state.handmadeExp;
  data.robotLevels = state.robotLevels;
  data.robotActiveShoeId = state.robotActiveShoeId;
  data.shoeSpotLevels = state.shoeSpotLevels;
  data.shoeSpotActiveShoeId = state.shoeSpotActiveShoeId;
  data.shoeSpotsWarehouseAmounts = state.shoeSpotsWarehouseAmounts;
  data.idleLvl = state.idleLvl;
  data.totalSpotsUnlocked = state.totalSpotsUnlocked;
  data.newPlayer = state.newPlayer;
  data.highestDate = state.highestDate;
  data.cheater = state.cheater;
  data.spotSelectedSkin = state.spotSelectedSkin;
  data.robotSelectedSkin = state.robotSelectedSkin;
  data.hourglassAmount = state.hourglassAmount;
  return data;
}

// Assigns into the existing state, so a field without a line here keeps whatever it held before
// the load.
void GameDataMapping::ToState(const GameData& data, SaveManager& state) {
  state.lastDate = data.lastDate;
  state.cash = data.cash;
  state.roomId = data.roomId;
  state.nextRoomUnlocked = data.nextRoomUnlocked;
  state.unlockedShoes = data.unlockedShoes;
  state.handmadeShoeAmounts = data.handmadeShoeAmounts;
  state.handmadeOrdersAmountTier = data.handmadeOrdersAmounts;
  state.handmadeActiveId = data.handmadeActiveId;
  state.handmadeLevel = data.handmadeLevel;
  state.handmadeExp = data.handmadeExp;
  state.robotLevels = data.robotLevels;
  state.robotActiveShoeId = data.robotActiveShoeId;
  state.shoeSpotLevels = data.shoeSpotLevels;
  state.shoeSpotActiveShoeId = data.shoeSpotActiveShoeId;
  state.shoeSpotsWarehouseAmounts = data.shoeSpotsWarehouseAmounts;
  state.idleLvl = data.idleLvl;
  state.totalSpotsUnlocked = data.totalSpotsUnlocked;
  state.newPlayer = data.newPlayer;
  state.highestDate = data.highestDate;
  state.cheater = data.cheater;
  state.spotSelectedSkin = data.spotSelectedSkin;
  state.robotSelectedSkin = data.robotSelectedSkin;
  state.hourglassAmount = data.hourglassAmount;
}

namespace {

// The first entry of `values` outside [low, high], as a reason naming the member.
template <class Values>
std::string OutOfRange(const char* member, const Values& values, int low, int high) {
  // Both bounds are allowed values. With robotLevels limited to 0 to 30, an entry of 30 passes,
  // while 31 at index 2 stops the search and gives "robotLevels[2] is 31, outside 0 to 30".
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] < low || values[i] > high) {
      return std::string(member) + "[" + std::to_string(i) + "] is " +
             std::to_string(values[i]) + ", outside " + std::to_string(low) + " to " +
             std::to_string(high);
    }
  }
  return "";
}

// A plain int argument picks this overload, because a non-template function wins over an equally
// good template.
std::string OutOfRange(const char* member, int value, int low, int high) {
  if (value >= low && value <= high) return "";
  return std::string(member) + " is " + std::to_string(value) + ", outside " +
         std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

// Every check runs while the list is built, then the first non-empty reason in list order is
// returned. A bad room therefore hides a bad robot level until the room is put right.
std::string GameDataMapping::Problem(const GameData& data) {
  constexpr int kLastShoe = SaveManager::maxShoeAmounts - 1;
  for (const std::string& problem : {
           // The active shoe of a robot or spot and the order sizes may be -1, the value
           // InitialData fills them with; handmadeActiveId starts at 0 and has no such value.
           OutOfRange("roomId", data.roomId, 0, 7),
           OutOfRange("handmadeActiveId", data.handmadeActiveId, 0, kLastShoe),
           OutOfRange("handmadeLevel", data.handmadeLevel, 0, 16),
           OutOfRange("robotLevels", data.robotLevels, 0, 30),
           OutOfRange("robotActiveShoeId", data.robotActiveShoeId, -1, kLastShoe),
           OutOfRange("shoeSpotLevels", data.shoeSpotLevels, 0, 50),
           OutOfRange("shoeSpotActiveShoeId", data.shoeSpotActiveShoeId, -1, kLastShoe),
           OutOfRange("handmadeOrdersAmounts", data.handmadeOrdersAmounts, -1, 19),
       }) {
    if (!problem.empty()) return problem;
  }
  return "";
}

}  // namespace game
