#pragma once

#include <string>

#include "game/state/savefile/GameData.h"
#include "tests/state/GrownGameData.h"

namespace game {

// The record as one "member=value" line per member, in the file's order: floats and doubles as
// the 8 or 16 hex digits of their bits, flags as 0 or 1, arrays as values separated by spaces
// (the grid row by row). The Mono peer prints and parses the same form, so the two sides
// compare as text.
std::string SaveText(const GameData& data);
// The same for the test build of the record with a member more.
std::string SaveText(const GrownGameData& data);

}  // namespace game
