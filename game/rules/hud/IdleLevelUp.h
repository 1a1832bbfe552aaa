#pragma once

#include "game/state/GameState.h"

namespace game {

struct IdleLevelReached {
  int level = 0;
  // Free hourglass uses the new level brings (0 for most); the hourglass grants them.
  int freeHourglasses = 0;
};

// The idle production level-up: one level at once, free of charge, while the level is below
// the number of spots bought over the whole game.
class IdleLevelUp {
 public:
  static bool Check(const GameState& state);
  // Raises the level by one.
  static IdleLevelReached Apply(GameState& state);
};

}  // namespace game
