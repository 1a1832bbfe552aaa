/*
 * Prices and buys the level after the spot's current one; Apply does not test the cash or the top
 * level, so Check comes first.
 */
#include "game/rules/selling/SpotLevelUp.h"

#include "game/rules/balance/Count.h"
#include "game/rules/balance/StatManager.h"

namespace game {

float SpotLevelUp::Cost(const GameState& state) const {
  return StatManager::ShoeSpotLevelUpCost(state.roomId, spotId_, state.shoeSpotLevels[spotId_] + 1);
}

bool SpotLevelUp::Check(const GameState& state) const {
  return state.shoeSpotLevels[spotId_] < Limits::spotMaxLevel && Cost(state) <= state.cash;
}

int SpotLevelUp::Apply(GameState& state) const {
  // Paid before the level rises, because Cost reads the current level and would otherwise charge
  // for the one after.
  state.cash -= Cost(state);
  int next = ++state.shoeSpotLevels[spotId_];
  if (next == 1) state.totalSpotsUnlocked = Count::Add(state.totalSpotsUnlocked, 1);
  return next;
}

}  // namespace game
