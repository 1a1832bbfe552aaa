/*
 * Adds up the handmade counts afresh on each call and compares the total with strict limits: 30
 * shoes show no pile, 31 the first.
 */
#include "game/rules/workshop/HandmadeStock.h"

#include "game/state/GameState.h"

namespace game {

int64_t HandmadeStock::Total(const GameState& state) {
  int64_t total = 0;
  for (int amount : state.handmadeShoeAmounts)
    total += amount;
  return total;
}

bool HandmadeStock::FirstPile(const GameState& state) {
  return Total(state) > kFirstPileAbove;
}

bool HandmadeStock::SecondPile(const GameState& state) {
  return Total(state) > kSecondPileAbove;
}

}  // namespace game
