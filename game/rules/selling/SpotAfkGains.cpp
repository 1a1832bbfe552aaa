/*
 * Settles a spot's time away in one pass: the level gives the shoes per cycle and the cycle
 * length, these bound how many shoes can go, and the stock row is then sold in steps whose money
 * is added up. Apply tests neither the time nor the level itself, so Check has to pass first.
 */
#include "game/rules/selling/SpotAfkGains.h"

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/AwayArithmetic.h"
#include "game/rules/selling/SpotEconomy.h"

namespace game {

bool SpotAfkGains::Check(const GameState& state) const {
  return state.idleSecondsPassed > 0 && state.shoeSpotLevels[spotId_] > 0;
}

float SpotAfkGains::Apply(GameState& state, OfflineEarnings& earnings) const {
  int lvl = state.shoeSpotLevels[spotId_];
  int capacity = AwayArithmetic::Shoes(
      StatManager::ShoeSpotConcurrentPerLvl(lvl),
      AwayArithmetic::WholeCycles(state.idleSecondsPassed,
                                  StatManager::ShoeSpotSellTimePerLvl(spotId_, lvl)));
  AwayArithmetic::PriceRow prices{};
  for (int id = 0; id < Limits::shoes; ++id)
    prices[static_cast<size_t>(id)] = StatManager::ShoeSellPrice(state.roomId, id);
  int& shoe = state.shoeSpotActiveShoeId[spotId_];
  AwayArithmetic::SpotSales sales =
      AwayArithmetic::SellFromRow(state.shoeSpotsWarehouseAmounts[spotId_], shoe, capacity, prices,
                                  SpotEconomy::BonusPercentage(state, lvl));
  shoe = sales.shoe;
  float earned = 0;
  for (int step = 0; step < sales.stepCount; ++step) {
    float money = sales.steps[static_cast<size_t>(step)];
    earned = Money::Add(earned, money);
    earnings.idleCash = Money::Add(earnings.idleCash, money);
    // A cheater's sales still use up stock and count in both idleCash and the returned sum; only
    // the cash stays as it was.
    if (!state.cheater) state.cash = Money::Add(state.cash, money);
  }
  return earned;
}

}  // namespace game
