#pragma once

#include "game/state/GameState.h"

namespace game {

// Buying a spot's next level; level 1 buys the spot, which counts towards the idle level.
class SpotLevelUp {
 public:
  explicit SpotLevelUp(int spotId) : spotId_(spotId) {}

  float Cost(const GameState& state) const;
  // Below the top level and paid for by the cash.
  bool Check(const GameState& state) const;
  // Pays and raises the level; returns the new level.
  int Apply(GameState& state) const;

 private:
  int spotId_;
};

}  // namespace game
