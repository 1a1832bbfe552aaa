#pragma once

#include <string>

#include "game/state/GameState.h"

namespace game {

// When the robots stopped while the player was away: each robot making shoes fills its idle
// hold (the idle production cap plus the robot skins' bonus) after a whole number of batches,
// and makes nothing more until the player is back.
class IdleStop {
 public:
  // Seconds from leaving until the first and the last making robot had filled their holds;
  // both -1 when no robot makes shoes.
  struct Times {
    int first = -1;
    int last = -1;
  };

  static Times When(const GameState& state);
  // Seconds one robot takes to fill its hold, -1 when it makes nothing.
  static int RobotFull(const GameState& state, int robotId);
  // The welcome-back window's line on the time away just settled: when production stopped and
  // why, with the idle level-up as the way to hold more; empty while every robot was still
  // making when the player came back.
  static std::string Line(const GameState& state);
};

}  // namespace game
