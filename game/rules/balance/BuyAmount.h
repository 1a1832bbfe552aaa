#pragma once

#include <algorithm>
#include <limits>

#include "game/state/GameState.h"

namespace game {

// How many levels one tap on a window's level-up button buys.
enum class BuyMode { kOne, kTen, kMax };

// The levels a tap would buy and their total price.
struct LevelPlan {
  int levels = 0;
  float cost = 0;
  // The cash pays for every one of them, bought one after the other.
  bool affordable = false;
};

// The buy-amount toggle of the level-up buttons: x1 (one level, as the button always was), x10
// (ten levels, or as many as are left below the top), max (every level the cash pays for). Its
// sums walk the level-up rule itself on a copy of the state, so the price shown is what buying
// the levels one purchase at a time would charge.
class BuyAmount {
 public:
  static const char* Text(BuyMode mode);
  static BuyMode Next(BuyMode mode);

  // `rule` has the level-up form: Cost(state), Check(state), Apply(state).
  template <class Rule>
  static LevelPlan Plan(const GameState& state, const Rule& rule, BuyMode mode) {
    int wanted = mode == BuyMode::kOne ? 1 : mode == BuyMode::kTen ? 10 : 0;
    // What the cash pays for, one purchase after the other.
    LevelPlan paid = Walk(state, rule, mode == BuyMode::kMax ? Unlimited : wanted, state.cash);
    if (mode == BuyMode::kMax && paid.levels > 0) return {paid.levels, paid.cost, true};
    // What the levels would cost whatever the cash: at max with nothing affordable, the next one.
    LevelPlan all = Walk(state, rule, std::max(1, wanted), std::numeric_limits<float>::max());
    all.affordable = all.levels > 0 && paid.levels == all.levels;
    return all;
  }

 private:
  static constexpr int Unlimited = std::numeric_limits<int>::max();

  template <class Rule>
  static LevelPlan Walk(const GameState& state, const Rule& rule, int wanted, float cash) {
    GameState after = state;
    after.cash = cash;
    LevelPlan plan;
    while (plan.levels < wanted && rule.Check(after)) {
      plan.cost += rule.Cost(after);
      rule.Apply(after);
      ++plan.levels;
    }
    return plan;
  }
};

}  // namespace game
