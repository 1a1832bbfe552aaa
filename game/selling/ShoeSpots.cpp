#include "game/selling/ShoeSpots.h"

#include "game/balance/StatManager.h"
#include "game/state/SaveManager.h"

namespace game {

int ShoeSpots::ShoeSpotBonusPercentagePerLvl(int lvl) {
  int bonus = StatManager::ShoeSpotBonusPercentagePerLvlPartial(lvl);
  if (lvl >= 40)
    bonus += SaveManager::Instance->spotSkinBonusTotal;
  return bonus;
}

}  // namespace game
