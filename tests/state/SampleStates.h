#pragma once

#include <string>
#include <vector>

#include "game/state/savefile/GameData.h"

namespace game::samples {

// A player who has just started: room 0's first robot, spot and order.
GameData NewPlayer();
// Well into room 6: most robots and spots bought, stock everywhere, every value different.
GameData LateGame();
// Values at the edges of their types, every flag set.
GameData HighExtremes();
GameData LowExtremes();
// The same state put right to the nearest one a game could have written (StatePromises).
GameData Playable(GameData data);
// The same state as a build from before the second record knew it: every member of
// MoreGameData at its starting value.
GameData FirstRecordOnly(GameData data);

struct Named {
  std::string name;
  GameData data;
};
// Every state above, and a few more edge floats, with names for test output.
std::vector<Named> All();

}  // namespace game::samples
