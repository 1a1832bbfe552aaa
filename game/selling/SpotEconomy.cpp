/*
 * Turns a spot's level and shoe into earnings, each step built on the one before: the bonus raises
 * the shoe's price in the current room, the price times the pairs sold at once gives a cycle, and
 * the cycle over its sell time gives a rate.
 */
#include "game/selling/SpotEconomy.h"

#include "game/balance/StatManager.h"

namespace game {

namespace {
// From this level on a spot wears its skin, and the skins' bonus counts.
constexpr int kSkinLevel = 40;
}  // namespace

int SpotEconomy::BonusPercentage(const GameState& state, int lvl) {
  int bonus = StatManager::ShoeSpotBonusPercentagePerLvlPartial(lvl);
  if (lvl >= kSkinLevel) bonus += state.spotSkinBonusTotal;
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
  // Dividing comes first: 50 a cycle at a sell time of 4 gives 12.5, times 60 is 750.
  return MoneyPerCycle(state, shoeId, lvl) / StatManager::ShoeSpotSellTimePerLvl(spotId, lvl) * 60;
}

}  // namespace game
