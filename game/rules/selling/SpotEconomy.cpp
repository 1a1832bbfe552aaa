/*
 * Builds each figure on the one before: percentage, price of one shoe, money per cycle, money per
 * minute. The level comes from the caller, not the state, so a level the spot has not reached can
 * be priced too.
 */
#include "game/rules/selling/SpotEconomy.h"

#include "game/rules/balance/StatManager.h"
#include "game/rules/progression/Skins.h"

namespace game {

int SpotEconomy::BonusPercentage(const GameState& state, int lvl) {
  int bonus = StatManager::ShoeSpotBonusPercentagePerLvlPartial(lvl);
  if (lvl >= Skins::dressedLevel) bonus += state.spotSkinBonusTotal;
  return bonus;
}

float SpotEconomy::UnitPrice(const GameState& state, int shoeId, int lvl) {
  float p = StatManager::ShoeSellPrice(state.roomId, shoeId);
  // A price of 200 with a bonus of 15 gives 200 + 200 * 15 / 100 = 230.
  return p + p * static_cast<float>(BonusPercentage(state, lvl)) / 100;
}

float SpotEconomy::MoneyPerCycle(const GameState& state, int shoeId, int lvl) {
  return UnitPrice(state, shoeId, lvl) *
         static_cast<float>(StatManager::ShoeSpotConcurrentPerLvl(lvl));
}

float SpotEconomy::MoneyPerMinute(const GameState& state, int spotId, int shoeId, int lvl) {
  return MoneyPerCycle(state, shoeId, lvl) / StatManager::ShoeSpotSellTimePerLvl(spotId, lvl) * 60;
}

}  // namespace game
