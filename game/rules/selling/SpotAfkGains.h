#pragma once

#include "game/rules/selling/OfflineEarnings.h"
#include "game/state/GameState.h"

namespace game {

// What one spot sells while the player was away, settled at once: as many shoes as its cycles
// in the time away allow (one division), its current shoe first, then the other ids in rising
// order. The money counts for the welcome-back window; the cash gets it unless the player is a
// cheater.
class SpotAfkGains {
 public:
  explicit SpotAfkGains(int spotId) : spotId_(spotId) {}

  // Only time away above zero settles anything, and only at a spot that is bought.
  bool Check(const GameState& state) const;
  // Sells from the warehouse, moves the spot on to the shoe where it stopped, and returns the
  // money earned.
  float Apply(GameState& state, OfflineEarnings& earnings) const;

 private:
  int spotId_;
};

}  // namespace game
