/*
 * Sells one batch of a shoe at a spot, moving its value from stock to cash. Check has to pass
 * first, as Apply does not test the level or stock itself.
 */
#include "game/rules/selling/Sale.h"

#include <algorithm>

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/SpotEconomy.h"

namespace game {

bool Sale::Check(const GameState& state) const {
  return state.shoeSpotLevels[spotId_] > 0 && state.shoeSpotsWarehouseAmounts[spotId_][shoeId_] > 0;
}

SaleResult Sale::Apply(GameState& state) const {
  int lvl = state.shoeSpotLevels[spotId_];
  int& stock = state.shoeSpotsWarehouseAmounts[spotId_][shoeId_];
  SaleResult result;
  // A short stock limits the batch: 3 left at a spot that sells 5 gives 3 sold and 0 left.
  result.sold = std::min(StatManager::ShoeSpotConcurrentPerLvl(lvl), stock);
  stock -= result.sold;
  result.left = stock;
  result.money = SpotEconomy::UnitPrice(state, shoeId_, lvl) * static_cast<float>(result.sold);
  state.cash = Money::Add(state.cash, result.money);
  return result;
}

}  // namespace game
