#pragma once

#include <string>

#include "game/state/savefile/GameData.h"

namespace game {

// Whether a well-formed record holds a game the game could have saved: every value within its
// member's range, and the idle level no higher than the spots ever bought allow. Anything else
// (an id past a table, cash that is not a number, negative stock) is damage, like a broken file.
class GameDataCheck {
 public:
  // Why the game cannot hold this record, naming the member, or empty when it can.
  static std::string Problem(const GameData& data);
};

}  // namespace game
