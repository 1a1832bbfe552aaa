/*
 * Keeps stock as one count per spot and shoe, and finds the spot a shoe belongs to. Add uses both
 * ids as indexes unchecked, so a -1 from SpotFor must be caught before it gets there.
 */
#include "game/rules/selling/Warehouse.h"

#include "game/rules/balance/Count.h"
#include "game/rules/balance/StatManager.h"

namespace game {

int Warehouse::AddOne(GameState& state, int spotId, int shoeId) {
  return Add(state, spotId, shoeId, 1);
}

int Warehouse::Add(GameState& state, int spotId, int shoeId, int64_t amount) {
  int& stock = state.shoeSpotsWarehouseAmounts[spotId][shoeId];
  stock = Count::Add(stock, amount);
  return stock;
}

int64_t Warehouse::Total(const GameState& state, int spotId) {
  // Summed in 64 bits, since several large int counts together could overflow an int.
  int64_t total = 0;
  for (int count : state.shoeSpotsWarehouseAmounts[spotId])
    total += count;
  return total;
}

int Warehouse::SpotFor(const GameState& state, int shoeId) {
  if (shoeId < 0 || shoeId >= Limits::shoes) return -1;
  return StatManager::ShoeSpotOfShoe(state.roomId, shoeId);
}

}  // namespace game
