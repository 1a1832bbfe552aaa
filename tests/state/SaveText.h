#pragma once

#include <string>

#include "game/state/savefile/GameData.h"

namespace game {

// The record as one "member=value" line per member, in the file's order: floats as the 8 hex
// digits of their bits, flags as 0 or 1, arrays as values separated by spaces (the grid row by
// row). The Mono peer prints and parses the same form, so the two sides compare as text.
std::string SaveText(const GameData& data);

}  // namespace game
