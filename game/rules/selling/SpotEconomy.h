#pragma once

#include "game/state/GameState.h"

namespace game {

// What a spot earns, from the room, the shoe and the spot's level at the moment of use: the
// price bonus, the price of one shoe, the money of one selling cycle and that over a minute.
// Nothing of it is stored.
class SpotEconomy {
 public:
  // The spot level's own percentage, plus the spot skins' total once the spot reaches level 40.
  static int BonusPercentage(const GameState& state, int lvl);
  static float UnitPrice(const GameState& state, int shoeId, int lvl);
  static float MoneyPerCycle(const GameState& state, int shoeId, int lvl);
  static float MoneyPerMinute(const GameState& state, int spotId, int shoeId, int lvl);
};

}  // namespace game
