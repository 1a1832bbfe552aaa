/*
 * Adds in 64 bits and clamps before narrowing, so 5 plus -8 gives 0.
 */
#include "game/balance/Count.h"

#include <algorithm>

#include "game/state/savefile/Limits.h"

namespace game {

int Count::Add(int count, int64_t amount) {
  return Held(int64_t{count} + amount);
}

int Count::Held(int64_t count) {
  return static_cast<int>(std::clamp<int64_t>(count, 0, CountLimits::ceiling));
}

}  // namespace game
