#pragma once

#include <cstdint>

namespace game {

// Sums of whole things (stock, shoes, experience, spots, uses). A count never goes below none
// and stops at the ceiling the game keeps (CountLimits::ceiling) instead of wrapping round.
class Count {
 public:
  // `count` plus `amount` (which may be negative), held to 0 .. the ceiling.
  static int Add(int count, int64_t amount);
  // A count held to 0 .. the ceiling.
  static int Held(int64_t count);
};

}  // namespace game
