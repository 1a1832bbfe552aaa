#pragma once

#include <cstdint>

#include "game/state/GameState.h"

namespace game {

// The spots' stock of shoes. A count has no upper bound in the rules; it stops at the ceiling
// of every count (CountLimits) instead of wrapping round, and totals are taken wide.
class Warehouse {
 public:
  // One shoe more at the spot; returns the new count.
  static int AddOne(GameState& state, int spotId, int shoeId);
  // `amount` more; returns the new count.
  static int Add(GameState& state, int spotId, int shoeId, int64_t amount);
  // Every shoe waiting at the spot.
  static int64_t Total(const GameState& state, int spotId);
  // The spot that takes a shoe in the current room of `state`, or -1.
  static int SpotFor(const GameState& state, int shoeId);
};

}  // namespace game
