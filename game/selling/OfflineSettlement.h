#pragma once

#include "game/selling/OfflineEarnings.h"
#include "game/state/GameState.h"

namespace game {

// The whole line's time away, settled at once and never replayed: every robot of the room in
// robot order, then every spot in spot order (RobotAfkGains, SpotAfkGains). However long the
// absence, it is a fixed amount of work.
class OfflineSettlement {
 public:
  // Away longer than this, with something earned, the player is welcomed back.
  static constexpr int kWelcomeSeconds = 300;

  // The robots of the current room, then its spots: the ids every loop over them stops before.
  static int RobotCount(const GameState& state);
  static int SpotCount(const GameState& state);

  // Every robot's shoes of the time away; returns the shoes added.
  static int64_t SettleRobots(GameState& state, OfflineEarnings& earnings);
  // Every spot's sales of the time away; returns the money earned.
  static float SettleSpots(GameState& state, OfflineEarnings& earnings);
  // A return to the foreground, robots' half: the skins' extra counts this return alone.
  static void ResumeRobots(GameState& state, OfflineEarnings& earnings);
  // The whole return: the robots' half, then every spot.
  static void Resume(GameState& state, OfflineEarnings& earnings);

  // Whether the welcome-back window opens after a settlement.
  static bool WelcomeDue(const GameState& state, const OfflineEarnings& earnings);
};

}  // namespace game
