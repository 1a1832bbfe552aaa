/*
 * Collects the ids GoalProgress finds due, sets their saved flags and returns the same list.
 */
#include "game/rules/goals/GoalReached.h"

#include "game/rules/goals/GoalProgress.h"

namespace game {

std::vector<int> GoalReached::Apply(GameState& state) {
  std::vector<int> reached = GoalProgress::Due(state);
  for (int id : reached)
    state.goalsReached[static_cast<size_t>(id)] = true;
  return reached;
}

}  // namespace game
