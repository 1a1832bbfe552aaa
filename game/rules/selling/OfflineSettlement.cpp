/*
 * Runs the room's robots and then its spots over the time away and gathers the totals. The robots
 * go first so that the shoes they make are in the warehouses before the spots sell.
 */
#include "game/rules/selling/OfflineSettlement.h"

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/RobotAfkGains.h"
#include "game/rules/selling/SpotAfkGains.h"

namespace game {

int OfflineSettlement::RobotCount(const GameData& state) {
  int count = 0;
  // Counting stops at the first robot without a tier. The bound is tested first, so no id past the
  // last robot is looked up.
  while (count < Limits::robots && StatManager::RobotTierOfRobot(state.roomId, count) >= 0)
    ++count;
  return count;
}

int OfflineSettlement::SpotCount(const GameData& state) {
  int count = 0;
  while (count < Limits::tiers &&
         (count == 0 || StatManager::robotTiers[state.roomId][count] > 0)) {
    ++count;
  }
  return count;
}

OfflineSettlement::Settled OfflineSettlement::Settle(GameState& state, OfflineEarnings& earnings,
                                                     Away when) {
  // Only the extra shoes start again here; `idleCash` is not reset on either path.
  if (when == Away::kOnReturn) earnings.idleProductionExtra = 0;
  Settled settled;
  const int robots = RobotCount(state);
  for (int r = 0; r < robots; ++r) {
    RobotAfkGains gains(r);
    if (gains.Check(state)) settled.shoes += gains.Apply(state, earnings);
  }
  const int spots = SpotCount(state);
  for (int s = 0; s < spots; ++s) {
    SpotAfkGains gains(s);
    if (!gains.Check(state)) continue;
    settled.money = Money::Add(settled.money, gains.Apply(state, earnings));
    settled.spots[static_cast<size_t>(s)] = true;
  }
  return settled;
}

bool OfflineSettlement::WelcomeDue(const GameState& state, const OfflineEarnings& earnings) {
  // The limit itself is not enough: 300 seconds away opens nothing, 301 can.
  return state.idleSecondsPassed > kWelcomeSeconds && earnings.idleCash != 0;
}

}  // namespace game
