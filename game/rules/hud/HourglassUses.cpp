#include "game/rules/hud/HourglassUses.h"

#include <string>

#include "game/rules/balance/Count.h"
#include "game/rules/hud/IdleProduction.h"

namespace game {

bool HourglassUses::CanUse(const GameState& state, bool active) {
  return state.hourglassAmount >= 1 && !active;
}

int HourglassUses::Use(GameState& state) {
  return --state.hourglassAmount;
}

int HourglassUses::Grant(GameState& state, int amount) {
  state.hourglassAmount = Count::Add(state.hourglassAmount, amount);
  return state.hourglassAmount;
}

int HourglassUses::NextGrantLevel(int idleLvl) {
  for (int level = idleLvl + 1; level <= IdleProduction::kLastMilestone; ++level) {
    if (IdleProduction::FreeHourglassUses(level) > 0) return level;
  }
  return 0;
}

std::string HourglassUses::OutOfUsesLine(int idleLvl) {
  const int next = NextGrantLevel(idleLvl);
  if (next == 0) return "We run out of Hourglass uses.. and Idle Production has no more to give.";
  return "We run out of Hourglass uses.. Idle Production level " + std::to_string(next) +
         " brings more!";
}

}  // namespace game
