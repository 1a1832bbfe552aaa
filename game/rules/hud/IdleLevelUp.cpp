/*
 * Raises the idle level and reports its free hourglasses without adding them; Apply does not
 * repeat Check, so callers ask first.
 */
#include "game/rules/hud/IdleLevelUp.h"

#include "game/rules/hud/IdleProduction.h"

namespace game {

bool IdleLevelUp::Check(const GameState& state) {
  return state.idleLvl < state.totalSpotsUnlocked;
}

IdleLevelReached IdleLevelUp::Apply(GameState& state) {
  IdleLevelReached reached;
  reached.level = ++state.idleLvl;
  reached.freeHourglasses = IdleProduction::FreeHourglassUses(reached.level);
  return reached;
}

}  // namespace game
