#pragma once

#include <string>

#include "game/rules/goals/GoalTable.h"
#include "game/state/GameState.h"

namespace game {

// Claiming a reached goal's reward in the goals window, once. The reward stays inside the
// economy: hourglass uses, a few minutes of what the line earns now, or a badge.
class GoalClaim {
 public:
  explicit GoalClaim(int goalId) : goalId_(goalId) {}

  // What the line earns a minute at full work: each tier sells what both its spot and its
  // robots keep up with, at the spot's price of the dearest shoe its robots make. Nothing for a
  // tier with no robot making.
  static float LineIncomePerMinute(const GameState& state);
  // The cash a reward of `minutes` minutes brings now.
  static float IncomeReward(const GameState& state, int minutes);
  // The reward's words: "+2 hourglasses", "+5 min of income: 1.20K", "A badge".
  static std::string RewardText(const GameState& state, const GoalRow& row);

  // The goal exists, is reached and its reward not yet claimed.
  bool Check(const GameState& state) const;
  // Marks it claimed and gives the reward; returns the cash given (0 for the others).
  float Apply(GameState& state) const;

 private:
  int goalId_;
};

}  // namespace game
