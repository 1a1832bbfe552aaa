/*
 * Prices the stored offer at the current room's sale price and adds it to the cash; Value alone
 * changes nothing, so it can be shown beforehand.
 */
#include "game/rules/progression/BonusBoxReward.h"

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"

namespace game {

float BonusBoxReward::Value(const GameState& state) const {
  return StatManager::ShoeSellPrice(state.roomId, offer_.shoeId) *
         static_cast<float>(offer_.amount);
}

float BonusBoxReward::Apply(GameState& state) const {
  float value = Value(state);
  state.cash = Money::Add(state.cash, value);
  return value;
}

}  // namespace game
