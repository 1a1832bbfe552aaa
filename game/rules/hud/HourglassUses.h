#pragma once

#include <string>

#include "game/state/GameState.h"

namespace game {

// The hourglass uses the player holds (`hourglassAmount`): one is spent per speed-up, and some
// idle levels grant free ones.
class HourglassUses {
 public:
  // A use needs one left and no speed-up running (a running one is not extended).
  static bool CanUse(const GameState& state, bool active);
  // Spends one; returns the uses left.
  static int Use(GameState& state);
  // Grants `amount` (held to the ceiling of every count); returns the uses held.
  static int Grant(GameState& state, int amount);

  // The idle level after `idleLvl` that grants free uses, or 0 when none is left to reach.
  static int NextGrantLevel(int idleLvl);
  // What the assistant says when a press finds no use left: where more come from (the idle
  // production level-ups, and the next one that brings some).
  static std::string OutOfUsesLine(int idleLvl);
};

}  // namespace game
