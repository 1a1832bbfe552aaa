/*
 * Decides whether a robot may ship and what; Take tests nothing, so it relies on Check.
 */
#include "game/rules/production/Batch.h"

#include "game/rules/balance/StatManager.h"

namespace game {

bool Batch::Check(const GameState& state) const {
  int tier = StatManager::RobotTierOfRobot(state.roomId, robotId_);
  // The tier test must come before the last one, which uses it as an index.
  return state.robotLevels[robotId_] > 0 && state.robotActiveShoeId[robotId_] != -1 && tier >= 0 &&
         state.shoeSpotLevels[tier] > 0;
}

BatchOrder Batch::Take(const GameState& state) const {
  return {state.robotActiveShoeId[robotId_],
          StatManager::RobotStatConcurrentPerLvl(state.robotLevels[robotId_])};
}

}  // namespace game
