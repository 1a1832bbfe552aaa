#pragma once

#include "game/state/GameState.h"

namespace game {

// Buying a robot's next level (level 1 buys the robot), or a tier's free first level.
class RobotLevelUp {
 public:
  RobotLevelUp(int robotId, bool free) : robotId_(robotId), free_(free) {}

  // The price of the next level: nothing when free.
  float Cost(const GameState& state) const;
  // Below the top level and paid for by the cash.
  bool Check(const GameState& state) const;
  // Pays and raises the level; returns the new level.
  int Apply(GameState& state) const;

 private:
  int robotId_;
  bool free_;
};

}  // namespace game
