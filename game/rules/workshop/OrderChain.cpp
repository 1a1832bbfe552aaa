#include "game/rules/workshop/OrderChain.h"

#include "engine/platform/Random.h"
#include "game/rules/balance/StatManager.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

constexpr int kNoOrder = -1;

int Draw(engine::Random& random) {
  return random.Range(0, 100);
}

}  // namespace

OrderChain::OrderChain(int shoeId, bool giveExtraOrders)
    : shoeId_(shoeId), giveExtraOrders_(giveExtraOrders) {}

int OrderChain::Base(int room, int shoeId) {
  return StatManager::ShoeSpotOfShoe(room, shoeId) + room;
}

bool OrderChain::HasOpenOrder(const GameState& state, int shoeId) {
  return state.handmadeOrdersAmountTier[shoeId] != kNoOrder;
}

bool OrderChain::InChain(int room, int shoeId, int entry) {
  const int base = Base(room, shoeId);
  return entry == kNoOrder || (base >= 0 && entry >= base && entry <= base + 2);
}

int OrderChain::Need(const GameState& state, int shoeId) {
  if (!HasOpenOrder(state, shoeId)) return 0;
  const int entry = state.handmadeOrdersAmountTier[shoeId];
  // Only an entry past its chain could point past the table; such an order asks for nothing.
  if (entry < 0 || entry >= Limits::orderSizes) return 0;
  return StatManager::handmadeOrdersAmountTiers[entry];
}

bool OrderChain::IsExtra(const GameState& state, int shoeId) {
  return HasOpenOrder(state, shoeId) &&
         state.handmadeOrdersAmountTier[shoeId] == Base(state.roomId, shoeId) + 2;
}

int OrderChain::Step(const GameState& state, int shoeId) {
  return state.handmadeOrdersAmountTier[shoeId] - Base(state.roomId, shoeId);
}

OrderChain::Result OrderChain::Apply(GameState& state, engine::Random& random) const {
  const int room = state.roomId;
  const int base = Base(room, shoeId_);
  int& entry = state.handmadeOrdersAmountTier[shoeId_];
  Result result;
  if (entry == base + 3) return End(state, random, kRestartAfterExtra, kStayAfterExtra);
  if (entry == base + 2) {
    bool offered = giveExtraOrders_ && Draw(random) < kExtraChance;
    // In room 0 nobody is offered an extra order before the second spot is bought.
    if (room == 0 && state.shoeSpotLevels[1] <= 0) offered = false;
    if (!offered) return End(state, random, kRestartAfterTwo, kStayAfterTwo);
    result.extra = true;
  }
  if (entry == kNoOrder) entry = base;
  result.opened = shoeId_;
  return result;
}

OrderChain::Result OrderChain::End(GameState& state, engine::Random& random, int restartChance,
                                   int stayBelow) const {
  state.handmadeOrdersAmountTier[shoeId_] = kNoOrder;
  Result result;
  result.ended = shoeId_;
  if (Draw(random) >= restartChance) return result;
  int target = shoeId_;
  if (shoeId_ != 0 && Draw(random) >= stayBelow &&
      !StatManager::ShoeHasOrder(state.roomId, shoeId_ - 1)) {
    target = shoeId_ - 1;
  }
  // A shoe that already has an open order keeps it: a new chain would put a second view of
  // the same shoe in the list.
  if (HasOpenOrder(state, target)) return result;
  Result next = OrderChain(target, giveExtraOrders_).Apply(state, random);
  result.opened = next.opened;
  result.extra = next.extra;
  return result;
}

}  // namespace game
