/*
 * Turns a pick number and the game state into one line of speech. The early room-0 case is settled
 * first, then the pick chooses a text, and some picks look at the orders or the idle level before
 * speaking. Nothing in the state is changed.
 */
#include "game/rules/workshop/AssistantSpeech.h"

#include "game/rules/workshop/AssistantLines.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/state/GameState.h"

namespace game {

namespace {

bool AnyOpenOrder(const GameState& state) {
  for (int entry : state.handmadeOrdersAmountTier) {
    if (entry != -1) return true;
  }
  return false;
}

// Silent when no shoe has an order. If only other shoes have one, the hint is to switch shoes,
// since the shoe being made cannot fill it.
std::string OrdersLine(const GameState& state) {
  if (!AnyOpenOrder(state)) return "";
  if (OrderChain::HasOpenOrder(state, state.handmadeActiveId)) {
    return AssistantLines::completeOrders;
  }
  return AssistantLines::changeShoeFromPrinter;
}

}  // namespace

std::string AssistantSpeech::RandomLine(const GameState& state, int k, bool blueprintAffordable) {
  if (state.roomId == 0 && state.handmadeActiveId <= 2) return AssistantLines::manualShoes;
  switch (k) {
    case 0:
      return blueprintAffordable ? AssistantLines::openPrinter : "";
    case 1:
      return AssistantLines::makeMoney;
    case 2:
      return OrdersLine(state);
    case 3:
      return AssistantLines::shoes;
    case 4:
      // At idle level 2 both this pick and pick 6 speak; below 2 only pick 6 does, above 2 only
      // this one.
      return state.idleLvl >= 2 ? AssistantLines::doingGood : "";
    case 5:
      return AssistantLines::money;
    case 6:
      return state.idleLvl <= 2 ? AssistantLines::idleProduction : "";
    case 7:
      return AssistantLines::betterFasterStronger;
    case 8:
      return AssistantLines::flowerVase;
    default:
      // She always wears her skin.
      return AssistantLines::lookingGood;
  }
}

}  // namespace game
