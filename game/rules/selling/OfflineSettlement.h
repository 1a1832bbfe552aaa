#pragma once

#include <array>
#include <cstdint>

#include "game/rules/selling/OfflineEarnings.h"
#include "game/state/GameState.h"

namespace game {

// The whole line's time away, settled at once and never replayed: every robot of the room in
// robot order, then every spot in spot order (RobotAfkGains, SpotAfkGains). However long the
// absence, it is a fixed amount of work. This is the one settlement: the game runs it at start
// and on every return to the foreground, and the tests check it.
class OfflineSettlement {
 public:
  // Away longer than this, with something earned, the player is welcomed back.
  static constexpr int kWelcomeSeconds = 300;

  // When the time away is settled. On a return the skins' extra shoes count that return alone;
  // at start they add to what the process counted before.
  enum class Away { kAtStart, kOnReturn };

  struct Settled {
    // Shoes the robots added to the warehouses, and the money the spots earned.
    int64_t shoes = 0;
    float money = 0;
    // The spots whose sales were settled, by spot id.
    std::array<bool, Limits::spots> spots{};
  };

  // The robots of the current room, then its spots: the ids every loop over them stops before.
  static int RobotCount(const GameData& state);
  static int SpotCount(const GameData& state);

  // Every robot's shoes of the time away, then every spot's sales.
  static Settled Settle(GameState& state, OfflineEarnings& earnings, Away when);

  // Whether the welcome-back window opens after a settlement.
  static bool WelcomeDue(const GameState& state, const OfflineEarnings& earnings);
};

}  // namespace game
