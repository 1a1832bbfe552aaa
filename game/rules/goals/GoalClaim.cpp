/*
 * Works out what the current line earns per minute and uses that rate to word and pay goal
 * rewards. The rate is computed afresh from the state on each call, so the text shown and the cash
 * paid agree only while the state stays the same. Check has to pass before Apply, which does not
 * test the goal again; Apply then sets the claimed flag that makes a later Check fail.
 */
#include "game/rules/goals/GoalClaim.h"

#include <algorithm>
#include <limits>

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Tally.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/hud/HourglassUses.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/SpotEconomy.h"

namespace game {

float GoalClaim::LineIncomePerMinute(const GameState& state) {
  const int room = state.roomId;
  const int spots = OfflineSettlement::SpotCount(state);
  const int robots = OfflineSettlement::RobotCount(state);
  double total = 0;
  for (int tier = 0; tier < spots; ++tier) {
    const int lvl = state.shoeSpotLevels[tier];
    if (lvl == 0) continue;
    double made = 0;
    int dearest = -1;
    for (int r = 0; r < robots; ++r) {
      if (StatManager::RobotTierOfRobot(room, r) != tier) continue;
      const int robotLvl = state.robotLevels[r];
      const int shoe = state.robotActiveShoeId[r];
      if (robotLvl == 0 || shoe == -1) continue;
      made += StatManager::RobotStatConcurrentPerLvl(robotLvl) * 60.0 /
              StatManager::RobotMakeTimePerLvl(room, tier, robotLvl);
      dearest = std::max(dearest, shoe);
    }
    // Still -1 when no robot of this tier has both a level and an active shoe, so there is nothing
    // to price.
    if (dearest == -1) continue;
    const double sold = StatManager::ShoeSpotConcurrentPerLvl(lvl) * 60.0 /
                        StatManager::ShoeSpotSellTimePerLvl(tier, lvl);
    // The slower side limits the tier: 30 shoes made and 20 sold a minute earn 20 unit prices, all
    // at the price of the highest shoe id.
    total += std::min(made, sold) * SpotEconomy::UnitPrice(state, dearest, lvl);
  }
  // Capped while still a double, because converting a value beyond float's range is undefined.
  return Money::Held(
      static_cast<float>(std::min<double>(total, std::numeric_limits<float>::max())));
}

float GoalClaim::IncomeReward(const GameState& state, int minutes) {
  return Money::Held(LineIncomePerMinute(state) * static_cast<float>(minutes));
}

std::string GoalClaim::RewardText(const GameState& state, const GoalRow& row) {
  switch (row.reward) {
    case GoalReward::kHourglasses:
      return row.amount == 1 ? "+1 hourglass" : "+" + std::to_string(row.amount) + " hourglasses";
    case GoalReward::kIncomeMinutes:
      return "+" + std::to_string(row.amount) +
             " min of income: " + Utils::SufixMoney(IncomeReward(state, row.amount), state.roomId);
    case GoalReward::kBadge:
      return "A badge";
  }
  return "";
}

bool GoalClaim::Check(const GameState& state) const {
  const GoalRow* row = GoalTable::Find(goalId_);
  const size_t at = static_cast<size_t>(goalId_);
  // The row is tested first, so an id the table lacks never indexes the flags.
  return row && state.goalsReached[at] && !state.goalsClaimed[at];
}

float GoalClaim::Apply(GameState& state) const {
  const GoalRow& row = *GoalTable::Find(goalId_);
  state.goalsClaimed[static_cast<size_t>(goalId_)] = true;
  switch (row.reward) {
    case GoalReward::kHourglasses:
      HourglassUses::Grant(state, row.amount);
      return 0;
    case GoalReward::kIncomeMinutes: {
      const float before = state.cash;
      state.cash = Money::Add(state.cash, IncomeReward(state, row.amount));
      // The actual change in cash is tallied and returned, so both stay true when float rounding
      // absorbs part of the reward.
      Tally::Earned(state, state.cash - before);
      return state.cash - before;
    }
    case GoalReward::kBadge:
      return 0;
  }
  return 0;
}

}  // namespace game
