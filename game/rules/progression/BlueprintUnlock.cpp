/*
 * Finds the lowest locked shoe, prices it and unlocks it, and maps shoes and robots to tiers.
 */
#include "game/rules/progression/BlueprintUnlock.h"

#include "game/rules/balance/StatManager.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

int BlueprintUnlock::NextShoeIdToUnlock(const GameState& state) {
  for (int id = 0; id < Limits::shoes; ++id) {
    if (!state.unlockedShoes[id]) return id;
  }
  return Limits::shoes;
}

bool BlueprintUnlock::AllUnlocked(const GameState& state) {
  return NextShoeIdToUnlock(state) == Limits::shoes;
}

int BlueprintUnlock::TierIndex(int room, int shoeId) {
  const int tier = StatManager::ShoeSpotOfShoe(room, shoeId);
  return tier < 0 ? 0 : tier;
}

int BlueprintUnlock::ShownTier(int room, int shoeId) {
  // The 1 turns the zero-based tier into a number counted from one.
  return TierIndex(room, shoeId) + StatManager::NearestRow(room).shownTierOffset + 1;
}

BlueprintUnlock::RobotRange BlueprintUnlock::RobotsOfTier(int room, int tier) {
  const auto& bounds = StatManager::robotTiers[room];
  // Each bound is a tier's last robot id: with bounds 2 and 5, tier 1 runs from 3 to 5.
  return {tier == 0 ? 0 : bounds[tier - 1] + 1, bounds[tier]};
}

float BlueprintUnlock::Cost(const GameState& state) const {
  return StatManager::BlueprintUnlockCost(state.roomId, NextShoeIdToUnlock(state));
}

bool BlueprintUnlock::Check(const GameState& state) const {
  // AllUnlocked goes first so that no price is asked for a shoe past the last.
  return !AllUnlocked(state) && state.cash >= Cost(state);
}

int BlueprintUnlock::Apply(GameState& state) const {
  // The id is taken before the flag is set; afterwards the search would return the following shoe.
  const int shoe = NextShoeIdToUnlock(state);
  state.cash -= Cost(state);
  state.unlockedShoes[shoe] = true;
  return shoe;
}

}  // namespace game
