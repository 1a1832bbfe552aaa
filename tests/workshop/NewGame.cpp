/*
 * Builds a new game's state for a room, buying the second spot last.
 */
#include "tests/workshop/NewGame.h"

game::GameState NewGame(int room) {
  game::GameState state;
  state.roomId = room;
  state.handmadeLevel = 1;
  state.idleLvl = 1;
  state.InitialData();
  state.shoeSpotLevels[1] = 1;
  return state;
}
