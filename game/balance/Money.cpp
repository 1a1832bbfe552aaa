/*
 * Adds in float; a sum that overflows to infinity is replaced by the largest finite value.
 */
#include "game/balance/Money.h"

#include <limits>

namespace game {

float Money::Add(float cash, float amount) {
  float sum = cash + amount;
  constexpr float kMost = std::numeric_limits<float>::max();
  return sum > kMost ? kMost : sum;
}

}  // namespace game
