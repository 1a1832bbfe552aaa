/*
 * Checks and carries out the sending of one shoe's handmade order, with all progress kept in the
 * GameState passed in. Apply does not call Check, so the caller must do that first.
 */
#include "game/workshop/SendOrder.h"

#include "game/balance/Count.h"
#include "game/balance/Money.h"
#include "game/balance/StatManager.h"
#include "game/state/GameState.h"
#include "game/workshop/OrderChain.h"

namespace game {

SendOrder::SendOrder(int shoeId) : shoeId_(shoeId) {}

float SendOrder::Reward(const GameState& state, int need) const {
  return StatManager::ShoeSellPrice(state.roomId, shoeId_) * static_cast<float>(need) * kSkinBonus;
}

bool SendOrder::Check(const GameState& state) const {
  // Only an order of the shoe's chain can be sent: one past it has no size to fill.
  return OrderChain::HasOpenOrder(state, shoeId_) &&
         OrderChain::InChain(state.roomId, shoeId_, state.handmadeOrdersAmountTier[shoeId_]) &&
         state.handmadeShoeAmounts[shoeId_] >= OrderChain::Need(state, shoeId_);
}

float SendOrder::Apply(GameState& state) const {
  // The need is read before the tier goes up, while it still belongs to the order being sent.
  return Apply(state, OrderChain::Need(state, shoeId_));
}

float SendOrder::Apply(GameState& state, int need) const {
  state.handmadeShoeAmounts[shoeId_] = Count::Add(state.handmadeShoeAmounts[shoeId_], -need);
  ++state.handmadeOrdersAmountTier[shoeId_];
  // Priced from the room, the shoe and the need passed in, so the tier step above does not change
  // it.
  const float reward = Reward(state, need);
  state.cash = Money::Add(state.cash, reward);
  return reward;
}

}  // namespace game
