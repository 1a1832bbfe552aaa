#pragma once

#include "game/rules/selling/OfflineEarnings.h"
#include "game/state/GameState.h"

namespace game {

// The welcome-back window's double button: the offline earnings were added once when they were
// settled, so adding them again doubles them. Always available (the game shows no ads); a
// cheater's doubling adds nothing.
class IdleDoubling {
 public:
  // Adds `idleCash` to the cash (unless a cheater) and clears it; returns what was added.
  static float Apply(GameState& state, OfflineEarnings& earnings);
};

}  // namespace game
