#pragma once

#include "game/rules/selling/OfflineEarnings.h"
#include "game/state/GameState.h"

namespace game {

// One robot's production while the player was away, settled at once: its whole batches in the
// time away (one division), held to the idle production cap plus the robot skins' bonus, go
// into its tier's spot's warehouse.
class RobotAfkGains {
 public:
  explicit RobotAfkGains(int robotId) : robotId_(robotId) {}

  // Only time away above zero settles anything (a clock that went back settles nothing), and
  // only a robot that makes shoes on the floor (as a running batch would: Batch).
  bool Check(const GameState& state) const;
  // Adds the shoes to the warehouse and what the skins allowed beyond the cap to
  // `idleProductionExtra`; returns the shoes added.
  int Apply(GameState& state, OfflineEarnings& earnings) const;

 private:
  int robotId_;
};

}  // namespace game
