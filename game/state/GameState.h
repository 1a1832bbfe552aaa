#pragma once

#include "game/state/savefile/GameData.h"

namespace game {

// The whole game state as plain data: the saved record and the fields that live for the process
// only. The rules are functions of it, so a test holds one on the stack; the game's one instance
// is `SaveManager`.
struct GameState : GameData {
  // Not saved: they start at 0, false or empty in every process.
  int idleSecondsPassed = 0;
  bool afterPause = false;
  float moneyPerMin = 0;
  bool newRoom = false;
  int spotSkinBonusTotal = 0;
  int robotSkinBonusTotal = 0;

  // Overwrites the per-room state with the starting values of the current room.
  void InitialData();
};

// Calls `visit(name, field)` for every field that is not saved, in declaration order; the saved
// ones are walked by VisitGameDataMembers.
template <class State, class Visitor>
void VisitUnsavedFields(State& state, Visitor&& visit) {
  visit("idleSecondsPassed", state.idleSecondsPassed);
  visit("afterPause", state.afterPause);
  visit("moneyPerMin", state.moneyPerMin);
  visit("newRoom", state.newRoom);
  visit("spotSkinBonusTotal", state.spotSkinBonusTotal);
  visit("robotSkinBonusTotal", state.robotSkinBonusTotal);
}

}  // namespace game
