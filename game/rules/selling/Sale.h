#pragma once

#include "game/state/GameState.h"

namespace game {

// What one selling cycle's end brings.
struct SaleResult {
  int sold = 0;
  float money = 0;
  // The stock of the shoe after the sale.
  int left = 0;
};

// The end of a spot's selling cycle: it sells up to its concurrency of the shoe, at the price of
// its level now, and the money goes to the cash.
class Sale {
 public:
  Sale(int spotId, int shoeId) : spotId_(spotId), shoeId_(shoeId) {}

  // A spot sells only while it is bought and holds some of the shoe.
  bool Check(const GameState& state) const;
  // Takes the shoes from the stock and adds their price to the cash.
  SaleResult Apply(GameState& state) const;

 private:
  int spotId_;
  int shoeId_;
};

}  // namespace game
