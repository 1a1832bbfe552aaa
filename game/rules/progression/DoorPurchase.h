#pragma once

#include "game/state/GameState.h"

namespace game {

// Buying the door of the current room: once paid, it stands half-open until the player walks
// through it. The last room's door is not for sale.
class DoorPurchase {
 public:
  // The room's door price; in room 3 it is all the cash when that is more than the table's.
  float Cost(const GameState& state) const;
  // Not the last room, not bought yet, and paid for by the cash.
  bool Check(const GameState& state) const;
  // Pays (room 3's door leaves exactly 0) and unlocks the way to the next room.
  void Apply(GameState& state) const;
};

}  // namespace game
