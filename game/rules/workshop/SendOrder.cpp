/*
 * Settles one order: Check tells whether it can be sent, and Apply moves shoes, chain and cash
 * together. Apply does not call Check itself.
 */
#include "game/rules/workshop/SendOrder.h"

#include "game/rules/balance/Count.h"
#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/state/GameState.h"

namespace game {

SendOrder::SendOrder(int shoeId) : shoeId_(shoeId) {}

// At a sell price of 10, an order of 5 shoes pays 100.
float SendOrder::Reward(const GameState& state, int need) const {
  return StatManager::ShoeSellPrice(state.roomId, shoeId_) * static_cast<float>(need) * kSkinBonus;
}

bool SendOrder::Check(const GameState& state) const {
  // Only an order of the shoe's chain can be sent: one past it has no size to fill.
  return OrderChain::HasOpenOrder(state, shoeId_) &&
         OrderChain::InChain(state.roomId, shoeId_, state.handmadeOrdersAmountTier[shoeId_]) &&
         state.handmadeShoeAmounts[shoeId_] >= OrderChain::Need(state, shoeId_);
}

// The size is looked up before the chain moves, because afterwards the entry points at the next
// order.
float SendOrder::Apply(GameState& state) const {
  return Apply(state, OrderChain::Need(state, shoeId_));
}

float SendOrder::Apply(GameState& state, int need) const {
  state.handmadeShoeAmounts[shoeId_] = Count::Add(state.handmadeShoeAmounts[shoeId_], -need);
  // From an extra order this gives base + 3, the value OrderChain::Apply reads as an extra order
  // just sent.
  ++state.handmadeOrdersAmountTier[shoeId_];
  const float reward = Reward(state, need);
  state.cash = Money::Add(state.cash, reward);
  return reward;
}

}  // namespace game
