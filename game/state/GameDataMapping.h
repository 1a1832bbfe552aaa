#pragma once

#include "game/state/GameData.h"

namespace game {

class SaveManager;

// Copies between the game state and its saved record: the saved fields, one for one, with
// `handmadeOrdersAmountTier` travelling as `handmadeOrdersAmounts`. Unsaved fields are neither
// read nor touched.
class GameDataMapping {
 public:
  static GameData FromState(const SaveManager& state);
  static void ToState(const GameData& data, SaveManager& state);
};

}  // namespace game
