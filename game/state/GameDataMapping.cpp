#include "game/state/GameDataMapping.h"

#include "game/state/SaveManager.h"

namespace game {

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

}  // namespace game
