#pragma once

#include <algorithm>
#include <cstdint>

#include "game/state/savefile/Limits.h"

namespace game {

// Sums of whole things (stock, shoes, experience, spots, uses). A count never goes below none
// and stops at the ceiling the game keeps (CountLimits::ceiling) instead of wrapping round.
// Inline: the rules' door holds every count after every rule.
class Count {
 public:
  // A count held to 0 .. the ceiling.
  static int Held(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, 0, CountLimits::ceiling));
  }
  // `count` plus `amount` (which may be negative), held to 0 .. the ceiling.
  static int Add(int count, int64_t amount) { return Held(int64_t{count} + amount); }
};

}  // namespace game
