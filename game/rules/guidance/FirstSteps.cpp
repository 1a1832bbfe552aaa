/*
 * Picks the purchase or action the guide should point at, working only from the game state.
 * Current walks the steps in priority order and takes the first that is neither done nor out of
 * reach. Doable asks the same rule classes that carry out the purchases, so a hint follows their
 * conditions.
 */
#include "game/rules/guidance/FirstSteps.h"

#include "game/rules/production/RobotLevelUp.h"
#include "game/rules/progression/BlueprintUnlock.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/rules/workshop/SendOrder.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

// Array order is priority. Mirra must stay last: she is always doable, so a step placed after her
// would be hidden until the first order is sent.
constexpr FirstSteps::Step kOrder[] = {FirstSteps::Step::kPrinter, FirstSteps::Step::kRobotLevel,
                                       FirstSteps::Step::kSpotLevel, FirstSteps::Step::kOrder,
                                       FirstSteps::Step::kMirra};

bool AnyOrderReady(const GameState& state) {
  for (int shoe = 0; shoe < Limits::shoes; ++shoe) {
    if (SendOrder(shoe).Check(state)) return true;
  }
  return false;
}

}  // namespace

bool FirstSteps::Guiding(const GameState& state) {
  return state.roomId == 0 && !state.unlockedShoes[1];
}

// The order and Mirra share one test, so both end together.
bool FirstSteps::Done(const GameState& state, Step step) {
  switch (step) {
    case Step::kNone:
      return true;
    case Step::kRobotLevel:
      return state.robotLevels[0] >= 2;
    case Step::kSpotLevel:
      return state.shoeSpotLevels[0] >= 2;
    case Step::kOrder:
    case Step::kMirra:
      // Mirra's shoes are for the first order: once it is sent, both are behind the player. The
      // first chain is shoe 0's, which has moved past its first order once one went out.
      return state.ordersSent >= 1 ||
             state.handmadeOrdersAmountTier[0] != OrderChain::Base(state.roomId, 0);
    case Step::kPrinter:
      return state.unlockedShoes[1];
  }
  return true;
}

bool FirstSteps::Doable(const GameState& state, Step step) {
  switch (step) {
    case Step::kNone:
      return false;
    case Step::kRobotLevel:
      return RobotLevelUp(0, false).Check(state);
    case Step::kSpotLevel:
      return SpotLevelUp(0).Check(state);
    case Step::kOrder:
      return AnyOrderReady(state);
    case Step::kPrinter:
      // The lowest locked shoe must be shoe 1; with shoe 0 still locked, the next print would be a
      // different one.
      return BlueprintUnlock::NextShoeIdToUnlock(state) == 1 && BlueprintUnlock().Check(state);
    case Step::kMirra:
      return true;
  }
  return false;
}

FirstSteps::Step FirstSteps::Current(const GameState& state) {
  if (!Guiding(state)) return Step::kNone;
  for (Step step : kOrder) {
    // With cash short and no order ready, the walk falls through to Mirra until an order has gone
    // out.
    if (!Done(state, step) && Doable(state, step)) return step;
  }
  return Step::kNone;
}

}  // namespace game
