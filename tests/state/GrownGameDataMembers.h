#pragma once

#include "game/state/savefile/GameDataMembers.h"

namespace game {

// A test build of the saved record: the game's table with one member added at its end, the
// way a later build of the game adds one. tests/state/GrownGameData.h is written from it.
namespace members {
inline constexpr GameDataMember kGrown[] = {
    {"shoesWrapped", SavedType::kLong, SavedShape::kPerRoom, Limits::total},
};
}  // namespace members

inline constexpr auto kGrownGameDataMembers = AddMembers(kGameDataMembers, members::kGrown);

static_assert(MembersProblem(kGrownGameDataMembers).empty(), "the test build's table is not one");

}  // namespace game
