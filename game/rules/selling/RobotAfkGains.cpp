/*
 * Settles one robot's time away: its level and tier give the batch size and time, AwayArithmetic
 * counts the shoes, and they go into the warehouse under the robot's active shoe. Apply does not
 * repeat the tests in Check, so call it only after Check has passed.
 */
#include "game/rules/selling/RobotAfkGains.h"

#include "game/rules/balance/StatManager.h"
#include "game/rules/hud/IdleProduction.h"
#include "game/rules/production/Batch.h"
#include "game/rules/selling/AwayArithmetic.h"
#include "game/rules/selling/Warehouse.h"

namespace game {

bool RobotAfkGains::Check(const GameState& state) const {
  return state.idleSecondsPassed > 0 && Batch(robotId_).Check(state);
}

int RobotAfkGains::Apply(GameState& state, OfflineEarnings& earnings) const {
  int lvl = state.robotLevels[robotId_];
  int tier = StatManager::RobotTierOfRobot(state.roomId, robotId_);
  float makeTime = StatManager::RobotMakeTimePerLvl(state.roomId, tier, lvl);
  AwayArithmetic::RobotBatches made = AwayArithmetic::RobotMade(
      StatManager::RobotStatConcurrentPerLvl(lvl), makeTime, state.idleSecondsPassed,
      IdleProduction::Cap(state.idleLvl), state.robotSkinBonusTotal);
  // Added rather than set, because the robots are settled one after another into the same total.
  earnings.idleProductionExtra += static_cast<float>(made.extra);
  // The tier's number is the number of the spot that sells its shoes.
  Warehouse::Add(state, tier, state.robotActiveShoeId[robotId_], made.made);
  return made.made;
}

}  // namespace game
