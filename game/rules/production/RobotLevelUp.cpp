/*
 * Prices, checks and buys a robot level; Apply pays before raising the level, because Cost reads
 * the current level and would otherwise charge for the one after.
 */
#include "game/rules/production/RobotLevelUp.h"

#include "game/rules/balance/StatManager.h"

namespace game {

float RobotLevelUp::Cost(const GameState& state) const {
  if (free_) return 0;
  return StatManager::RobotLevelUpCost(state.roomId, robotId_, state.robotLevels[robotId_] + 1);
}

bool RobotLevelUp::Check(const GameState& state) const {
  return state.robotLevels[robotId_] < Limits::robotMaxLevel && Cost(state) <= state.cash;
}

int RobotLevelUp::Apply(GameState& state) const {
  state.cash -= Cost(state);
  return ++state.robotLevels[robotId_];
}

}  // namespace game
