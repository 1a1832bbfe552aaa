/*
 * Settles an absence by running each robot's and then each spot's gains once over the room's ids,
 * skipping those whose Check fails. Robots go first because they fill the warehouses that the
 * spots sell from. Both passes write to the same GameState and OfflineEarnings.
 */
#include "game/selling/OfflineSettlement.h"

#include "game/balance/Money.h"
#include "game/balance/StatManager.h"
#include "game/selling/RobotAfkGains.h"
#include "game/selling/SpotAfkGains.h"

namespace game {

int OfflineSettlement::RobotCount(const GameState& state) {
  int count = 0;
  // The first robot without a tier ends the count, so a room's robots need ids without gaps.
  while (count < Limits::robots && StatManager::RobotTierOfRobot(state.roomId, count) >= 0)
    ++count;
  return count;
}

int OfflineSettlement::SpotCount(const GameState& state) {
  int count = 0;
  // Spot 0 counts in every room, whatever its table entry.
  while (count < Limits::tiers &&
         (count == 0 || StatManager::robotTiers[state.roomId][count] > 0)) {
    ++count;
  }
  return count;
}

int64_t OfflineSettlement::SettleRobots(GameState& state, OfflineEarnings& earnings) {
  int64_t made = 0;
  const int robots = RobotCount(state);
  for (int r = 0; r < robots; ++r) {
    RobotAfkGains gains(r);
    if (gains.Check(state)) made += gains.Apply(state, earnings);
  }
  return made;
}

float OfflineSettlement::SettleSpots(GameState& state, OfflineEarnings& earnings) {
  float earned = 0;
  const int spots = SpotCount(state);
  for (int s = 0; s < spots; ++s) {
    SpotAfkGains gains(s);
    if (gains.Check(state)) earned = Money::Add(earned, gains.Apply(state, earnings));
  }
  return earned;
}

void OfflineSettlement::ResumeRobots(GameState& state, OfflineEarnings& earnings) {
  // Cleared before the robots are settled, or the extras of earlier returns would pile up.
  earnings.idleProductionExtra = 0;
  SettleRobots(state, earnings);
}

void OfflineSettlement::Resume(GameState& state, OfflineEarnings& earnings) {
  ResumeRobots(state, earnings);
  SettleSpots(state, earnings);
}

bool OfflineSettlement::WelcomeDue(const GameState& state, const OfflineEarnings& earnings) {
  // Exactly 300 seconds away is not enough; 301 is, given some earnings.
  return state.idleSecondsPassed > kWelcomeSeconds && earnings.idleCash != 0;
}

}  // namespace game
