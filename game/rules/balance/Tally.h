#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/state/GameState.h"

namespace game {

// The factory's record: counts over the whole game (Int64) and sums of money and seconds
// (Double). The rule that changes the state counts what it did, in play and in the time away's
// settlement alike; a count stops at the end of its range instead of wrapping round, a sum stays
// finite, and nothing is taken away.
class Tally {
 public:
  static constexpr int64_t kCeiling = std::numeric_limits<int64_t>::max();

  // `count` plus `amount` (none when not positive), stopped at the ceiling.
  static void Add(int64_t& count, int64_t amount) {
    if (amount <= 0) return;
    count = count > kCeiling - amount ? kCeiling : count + amount;
  }
  static void Add(double& sum, double amount) {
    if (!(amount > 0)) return;
    const double total = sum + amount;
    sum = std::isfinite(total) ? total : std::numeric_limits<double>::max();
  }
  // Cash that came into the current room's till, in its own money.
  static void Earned(GameState& state, double money) {
    Add(state.cashEarned[static_cast<size_t>(state.roomId)], money);
  }
};

}  // namespace game
