/*
 * Keeps cash finite: a sum that overflows to infinity becomes the largest float.
 */
#include "game/rules/balance/Money.h"

#include <limits>

namespace game {

float Money::Add(float cash, float amount) {
  float sum = cash + amount;
  constexpr float kMost = std::numeric_limits<float>::max();
  return sum > kMost ? kMost : sum;
}

float Money::Held(float cash) {
  constexpr float kMost = std::numeric_limits<float>::max();
  // NaN fails every comparison, so the negated test turns it into 0.
  if (!(cash > 0)) return 0;
  return cash > kMost ? kMost : cash;
}

}  // namespace game
