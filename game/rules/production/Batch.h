#pragma once

#include "game/state/GameState.h"

namespace game {

// What a robot ships at the end of a making cycle.
struct BatchOrder {
  int shoeId = -1;
  int amount = 0;
};

// The end of a robot's making cycle: a batch of its chosen shoe, sized by its level now.
class Batch {
 public:
  explicit Batch(int robotId) : robotId_(robotId) {}

  // A robot makes only while it is bought, has a shoe chosen and its tier is on the floor (the
  // tier's spot is bought); a hidden tier's belt carries nothing anywhere.
  bool Check(const GameState& state) const;
  // The shoe and the batch size, read now: a level-up during the wait counts for this batch.
  BatchOrder Take(const GameState& state) const;

 private:
  int robotId_;
};

}  // namespace game
