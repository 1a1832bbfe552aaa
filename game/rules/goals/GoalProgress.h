#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/goals/GoalTable.h"
#include "game/state/GameState.h"

namespace game {

// How far the factory is towards a goal, read from the state alone.
struct GoalProgress {
  int64_t value = 0;
  int64_t target = 1;
  // What the count reads when it is money ("30.00 bil/100.00 bil"); empty for a plain count.
  std::string money;
  // Saved: reached (and announced), and its reward claimed.
  bool reached = false;
  bool claimed = false;

  // The bar's fill, 0 to 1; full once reached.
  float Fill() const;
  // "37/50"; a reached goal reads its target ("50/50").
  std::string Text() const;
  // The value counts as far as the target: the goal is due to be marked reached.
  bool Due() const { return value >= target; }

  // The number a goal counts now.
  static int64_t Count(const GameState& state, const GoalRow& row);
  static GoalProgress Of(const GameState& state, const GoalRow& row);
  // The goals that count as far as their targets and are not marked reached yet, by id.
  static std::vector<int> Due(const GameState& state);
};

}  // namespace game
