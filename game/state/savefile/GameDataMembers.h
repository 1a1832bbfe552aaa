#pragma once

#include <string_view>

#include "game/state/savefile/GameData.h"
#include "game/state/savefile/Limits.h"

namespace game {

// One member of the saved record: its name in the file, the values the game can hold in it
// (each element's, for an array), and the game state's name for it where that differs. It
// reads as its file name wherever a name is asked for.
struct GameDataMember {
  std::string_view name;
  Limits::Range range;
  std::string_view stateName;

  constexpr GameDataMember(std::string_view fileName, Limits::Range values = Limits::any,
                           std::string_view fieldName = {})
      : name(fileName), range(values), stateName(fieldName.empty() ? fileName : fieldName) {}
  constexpr operator std::string_view() const { return name; }
};

// Calls `visit(member, field)` for every member of the record, in the file's order. The
// encoder, the decoder, the damage check and the driver's state names all walk the record
// through this one list.
template <class Data, class Visitor>
void VisitGameDataMembers(Data& data, Visitor&& visit) {
  using M = GameDataMember;
  using L = Limits;
  visit(M("lastDate"), data.lastDate);
  visit(M("cash", L::cash), data.cash);
  visit(M("roomId", L::roomId), data.roomId);
  visit(M("nextRoomUnlocked"), data.nextRoomUnlocked);
  visit(M("unlockedShoes"), data.unlockedShoes);
  visit(M("handmadeShoeAmounts", L::count), data.handmadeShoeAmounts);
  visit(M("handmadeOrdersAmounts", L::orderSize, "handmadeOrdersAmountTier"),
        data.handmadeOrdersAmountTier);
  visit(M("handmadeActiveId", L::shoeId), data.handmadeActiveId);
  visit(M("handmadeLevel", L::handmadeLevel), data.handmadeLevel);
  visit(M("handmadeExp", L::count), data.handmadeExp);
  visit(M("robotLevels", L::robotLevel), data.robotLevels);
  visit(M("robotActiveShoeId", L::chosenShoeId), data.robotActiveShoeId);
  visit(M("shoeSpotLevels", L::spotLevel), data.shoeSpotLevels);
  visit(M("shoeSpotActiveShoeId", L::chosenShoeId), data.shoeSpotActiveShoeId);
  visit(M("shoeSpotsWarehouseAmounts", L::count), data.shoeSpotsWarehouseAmounts);
  visit(M("idleLvl", L::count), data.idleLvl);
  visit(M("totalSpotsUnlocked", L::count), data.totalSpotsUnlocked);
  visit(M("newPlayer"), data.newPlayer);
  visit(M("highestDate"), data.highestDate);
  visit(M("cheater"), data.cheater);
  visit(M("spotSelectedSkin", L::skin), data.spotSelectedSkin);
  visit(M("robotSelectedSkin", L::skin), data.robotSelectedSkin);
  visit(M("hourglassAmount", L::count), data.hourglassAmount);
}

}  // namespace game
