#pragma once

#include <string>

#include "game/state/savefile/GameData.h"

namespace game {

class SaveManager;

// Copies between the game state and its saved record: the saved fields, one for one, with
// `handmadeOrdersAmountTier` travelling as `handmadeOrdersAmounts`. Unsaved fields are neither
// read nor touched.
class GameDataMapping {
 public:
  static GameData FromState(const SaveManager& state);
  static void ToState(const GameData& data, SaveManager& state);
  // Why the game could not hold this record (a room, shoe id, level or order size outside what
  // its tables have), or empty when it can.
  static std::string Problem(const GameData& data);
};

}  // namespace game
