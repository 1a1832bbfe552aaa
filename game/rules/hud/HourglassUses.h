#pragma once

#include "game/state/GameState.h"

namespace game {

// The hourglass uses the player holds (`hourglassAmount`): one is spent per speed-up, and some
// idle levels grant free ones.
class HourglassUses {
 public:
  // A use needs one left and no speed-up running (a running one is not extended).
  static bool CanUse(const GameState& state, bool active);
  // Spends one; returns the uses left.
  static int Use(GameState& state);
  // Grants `amount` (held to the ceiling of every count); returns the uses held.
  static int Grant(GameState& state, int amount);
};

}  // namespace game
