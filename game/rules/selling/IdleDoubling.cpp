#include "game/rules/selling/IdleDoubling.h"

#include "game/rules/balance/Money.h"
#include "game/rules/balance/Tally.h"

namespace game {

float IdleDoubling::Apply(GameState& state, OfflineEarnings& earnings) {
  float added = 0;
  if (!state.cheater) {
    float before = state.cash;
    state.cash = Money::Add(state.cash, earnings.idleCash);
    added = state.cash - before;
    Tally::Earned(state, added);
  }
  earnings.idleCash = 0;
  return added;
}

}  // namespace game
