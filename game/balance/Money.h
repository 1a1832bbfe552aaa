#pragma once

namespace game {

// Sums of money. Cash is a single-precision number that must stay finite to be saved: past the
// largest one, it stays there.
class Money {
 public:
  static float Add(float cash, float amount);
};

}  // namespace game
