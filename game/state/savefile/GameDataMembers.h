#pragma once

#include <string_view>

#include "game/state/savefile/GameData.h"

namespace game {

// Calls `visit(name, field)` for every member of the record, in the file's order. The encoder
// and the decoder both walk the record through this one list, so the names and the order live
// in one place.
template <class Data, class Visitor>
void VisitGameDataMembers(Data& data, Visitor&& visit) {
  visit(std::string_view("lastDate"), data.lastDate);
  visit(std::string_view("cash"), data.cash);
  visit(std::string_view("roomId"), data.roomId);
  visit(std::string_view("nextRoomUnlocked"), data.nextRoomUnlocked);
  visit(std::string_view("unlockedShoes"), data.unlockedShoes);
  visit(std::string_view("handmadeShoeAmounts"), data.handmadeShoeAmounts);
  visit(std::string_view("handmadeOrdersAmounts"), data.handmadeOrdersAmounts);
  visit(std::string_view("handmadeActiveId"), data.handmadeActiveId);
  visit(std::string_view("handmadeLevel"), data.handmadeLevel);
  visit(std::string_view("handmadeExp"), data.handmadeExp);
  visit(std::string_view("robotLevels"), data.robotLevels);
  visit(std::string_view("robotActiveShoeId"), data.robotActiveShoeId);
  visit(std::string_view("shoeSpotLevels"), data.shoeSpotLevels);
  visit(std::string_view("shoeSpotActiveShoeId"), data.shoeSpotActiveShoeId);
  visit(std::string_view("shoeSpotsWarehouseAmounts"), data.shoeSpotsWarehouseAmounts);
  visit(std::string_view("idleLvl"), data.idleLvl);
  visit(std::string_view("totalSpotsUnlocked"), data.totalSpotsUnlocked);
  visit(std::string_view("newPlayer"), data.newPlayer);
  visit(std::string_view("highestDate"), data.highestDate);
  visit(std::string_view("cheater"), data.cheater);
  visit(std::string_view("spotSelectedSkin"), data.spotSelectedSkin);
  visit(std::string_view("robotSelectedSkin"), data.robotSelectedSkin);
  visit(std::string_view("hourglassAmount"), data.hourglassAmount);
}

}  // namespace game
