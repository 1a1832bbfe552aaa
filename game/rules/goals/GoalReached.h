#pragma once

#include <vector>

#include "game/state/GameState.h"

namespace game {

// Marks every goal the state has counted as far as its target as reached, once: a goal reached
// stays reached, whatever its count does afterwards (a robot's level starts again in the next
// room). Returns the goals newly reached, by id, for their banners.
class GoalReached {
 public:
  static std::vector<int> Apply(GameState& state);
};

}  // namespace game
