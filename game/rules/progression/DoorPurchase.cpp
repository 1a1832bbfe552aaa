#include "game/rules/progression/DoorPurchase.h"

#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game {

float DoorPurchase::Cost(const GameState& state) const {
  return StatManager::RoomDoorCost(state.roomId, state.cash);
}

bool DoorPurchase::Check(const GameState& state) const {
  return state.roomId < Limits::rooms - 1 && !state.nextRoomUnlocked && Cost(state) <= state.cash;
}

void DoorPurchase::Apply(GameState& state) const {
  // The price is read again here: room 3's is the cash itself, so the difference is exactly 0.
  state.cash -= Cost(state);
  state.nextRoomUnlocked = true;
}

}  // namespace game
