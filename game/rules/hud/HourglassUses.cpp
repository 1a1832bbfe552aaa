/*
 * Checks, spends and grants hourglass uses; Use does not test the amount itself, so call CanUse
 * first or 0 becomes -1.
 */
#include "game/rules/hud/HourglassUses.h"

#include "game/rules/balance/Count.h"

namespace game {

bool HourglassUses::CanUse(const GameState& state, bool active) {
  return state.hourglassAmount >= 1 && !active;
}

int HourglassUses::Use(GameState& state) {
  return --state.hourglassAmount;
}

int HourglassUses::Grant(GameState& state, int amount) {
  state.hourglassAmount = Count::Add(state.hourglassAmount, amount);
  return state.hourglassAmount;
}

}  // namespace game
