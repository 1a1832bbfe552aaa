#pragma once

#include "game/state/GameState.h"

namespace game {

// The factory moves through a bought door into the next room: the room counter goes up, the
// new room starts from its initial data, and entering room 4 starts the cash again from 0. What
// the player keeps (handmade level and experience, idle level, hourglasses, skins) is what the
// initial data leaves alone.
class RoomMove {
 public:
  // Where the cash starts again from nothing.
  static constexpr int cashResetRoom = 4;

  // The door of this room is bought and a next room exists.
  bool Check(const GameState& state) const;
  // Moves into the next room; returns its id.
  int Apply(GameState& state) const;
};

}  // namespace game
