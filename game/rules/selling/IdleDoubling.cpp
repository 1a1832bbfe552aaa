/*
 * Adds the stored offline earnings to the cash, then clears them so that a second call finds
 * nothing to add.
 */
#include "game/rules/selling/IdleDoubling.h"

#include "game/rules/balance/Money.h"

namespace game {

float IdleDoubling::Apply(GameState& state, OfflineEarnings& earnings) {
  float added = 0;
  if (!state.cheater) {
    float before = state.cash;
    state.cash = Money::Add(state.cash, earnings.idleCash);
    added = state.cash - before;
  }
  earnings.idleCash = 0;
  return added;
}

}  // namespace game
