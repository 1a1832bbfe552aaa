#include "game/rules/progression/RoomMove.h"

#include "game/state/savefile/Limits.h"

namespace game {

bool RoomMove::Check(const GameState& state) const {
  return state.nextRoomUnlocked && state.roomId < Limits::rooms - 1;
}

int RoomMove::Apply(GameState& state) const {
  state.roomId += 1;
  int64_t& reached = state.roomReachedAt[static_cast<size_t>(state.roomId)];
  if (reached == 0) reached = now_;
  state.newRoom = true;
  state.nextRoomUnlocked = false;
  state.idleSecondsPassed = 0;
  // The savings track starts again for the new room's door.
  state.doorStepReached = 0;
  state.doorStepClaimed = 0;
  if (state.roomId == cashResetRoom) state.cash = 0;
  // After the room id: the first order of the new room depends on it.
  state.InitialData();
  return state.roomId;
}

}  // namespace game
