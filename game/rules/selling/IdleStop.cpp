/*
 * Works out how long each robot takes to fill its idle hold and words the result for the player,
 * without changing the state. RobotFull gives one robot's seconds or -1, When folds those into the
 * earliest and latest, and Line compares them with the seconds spent away.
 */
#include "game/rules/selling/IdleStop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/rules/balance/SpokenDuration.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/hud/IdleProduction.h"
#include "game/rules/production/Batch.h"
#include "game/state/savefile/Limits.h"

namespace game {

int IdleStop::RobotFull(const GameState& state, int robotId) {
  if (!Batch(robotId).Check(state)) return -1;
  const int lvl = state.robotLevels[robotId];
  const int tier = StatManager::RobotTierOfRobot(state.roomId, robotId);
  const double makeTime = StatManager::RobotMakeTimePerLvl(state.roomId, tier, lvl);
  const int batch = StatManager::RobotStatConcurrentPerLvl(lvl);
  if (batch <= 0 || !(makeTime > 0)) return -1;
  const int64_t hold = IdleProduction::Amount(state.idleLvl, state.robotSkinBonusTotal);
  // Both roundings go up: a hold of 25 in batches of 10 takes 3 batches, and at 2.5 seconds each
  // the 7.5 seconds count as 8.
  const double batches = std::ceil(static_cast<double>(hold) / batch);
  const double seconds = std::ceil(batches * makeTime);
  return static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

IdleStop::Times IdleStop::When(const GameState& state) {
  Times times;
  for (int robot = 0; robot < Limits::robots; ++robot) {
    const int full = RobotFull(state, robot);
    if (full < 0) continue;
    // A negative `first` means no robot has counted yet; taking the minimum with it would keep -1
    // for good.
    times.first = times.first < 0 ? full : std::min(times.first, full);
    times.last = std::max(times.last, full);
  }
  return times;
}

std::string IdleStop::Line(const GameState& state) {
  const Times times = When(state);
  const int away = state.idleSecondsPassed;
  if (times.first < 0 || away < times.first) return "";
  const std::string who =
      away >= times.last ? "Your robots stopped after " : "Your first robot stopped after ";
  // With times of 600 and 900, 700 seconds away reports the first robot at 600, and 900 or more
  // reports them all at 900.
  const int after = away >= times.last ? times.last : times.first;
  const int hold = IdleProduction::Amount(state.idleLvl, state.robotSkinBonusTotal);
  return who + SpokenDuration::Text(after) + ": idle production holds " + std::to_string(hold) +
         " shoes a robot. Level up Idle Production to hold more.";
}

}  // namespace game
