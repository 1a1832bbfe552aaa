#include "game/state/GameState.h"

namespace game {

void GameState::InitialData() {
  robotLevels.fill(0);
  shoeSpotLevels.fill(0);
  handmadeShoeAmounts.fill(0);
  unlockedShoes.fill(false);
  robotActiveShoeId.fill(-1);
  shoeSpotActiveShoeId.fill(-1);
  handmadeOrdersAmountTier.fill(-1);
  // Shoe 0's first order in room r asks for order size r.
  handmadeOrdersAmountTier[0] = roomId;
  for (auto& row : shoeSpotsWarehouseAmounts)
    row.fill(0);
  unlockedShoes[0] = true;
  robotLevels[0] = 1;
  shoeSpotLevels[0] = 1;
  handmadeActiveId = 0;
  shoeSpotsWarehouseAmounts[0][0] = 5;
  robotActiveShoeId[0] = 0;
  shoeSpotActiveShoeId[0] = 0;
  if (roomId == 0) {
    handmadeLevel = 1;
    idleLvl = 1;
  }
  moneyPerMin = 0;
}

}  // namespace game
