#pragma once

#include "game/rules/progression/BonusBox.h"
#include "game/state/GameState.h"

namespace game {

// Claiming the bonus box: the batch is paid at its plain sale price (no skin, no spot bonus)
// without a shoe leaving a warehouse.
class BonusBoxReward {
 public:
  explicit BonusBoxReward(BonusBox::Offer offer) : offer_(offer) {}

  // What the window shows and the claim pays.
  float Value(const GameState& state) const;
  // Pays; returns the amount paid.
  float Apply(GameState& state) const;

 private:
  BonusBox::Offer offer_;
};

}  // namespace game
