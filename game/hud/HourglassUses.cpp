/*
 * Holds the rules for spending and granting hourglass uses, working directly on the game state it
 * is handed.
 */
#include "game/hud/HourglassUses.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

bool HourglassUses::CanUse(const GameState& state, bool active) {
  return state.hourglassAmount >= 1 && !active;
}

int HourglassUses::Use(GameState& state) {
  // Does not check the stock, so CanUse must have passed first or the count goes negative.
  return --state.hourglassAmount;
}

int HourglassUses::Grant(GameState& state, int amount) {
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  // The sum is taken in 64 bits so it cannot overflow: 2147483647 plus 2 stays at 2147483647, and
  // a negative sum becomes 0.
  state.hourglassAmount =
      static_cast<int>(std::clamp<int64_t>(int64_t{state.hourglassAmount} + amount, 0, kMost));
  return state.hourglassAmount;
}

}  // namespace game
