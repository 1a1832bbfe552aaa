#pragma once

namespace game {

// Sums of money. Cash is a single-precision number that must stay finite to be saved: past the
// largest one, it stays there.
class Money {
 public:
  static float Add(float cash, float amount);
  // Cash held to what the game keeps: not a number or below none is none, past the largest
  // finite amount is the largest.
  static float Held(float cash);
};

}  // namespace game
