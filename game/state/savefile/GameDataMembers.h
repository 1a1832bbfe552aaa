#pragma once

#include "game/state/savefile/GameDataMember.h"
#include "game/state/savefile/Limits.h"

namespace game {

// The saved record, member by member: the one place a saved field is declared. The record
// `GameData` (GameData.h, written from this table by tools/savefile/SaveRecordFiles.cpp), the
// file's member lists, the reader's expectations, the damage check's ranges, the driver's
// `state`/`set` names and the Mono peer's classes all come from these rows.
// docs/save-file.md says how to add one.

namespace members {
using T = SavedType;
using S = SavedShape;
using L = Limits;

// The first record of the file, as every reader of the game's saves knows it: these rows, their
// order and their types never change.
inline constexpr GameDataMember kGameData[] = {
    {"lastDate", T::kDateText},
    {"cash", T::kSingle, S::kOne, L::cash},
    {"roomId", T::kInt, S::kOne, L::roomId},
    {"nextRoomUnlocked", T::kFlag},
    {"unlockedShoes", T::kFlag, S::kPerShoe},
    {"handmadeShoeAmounts", T::kInt, S::kPerShoe, L::count},
    {"handmadeOrdersAmounts", T::kInt, S::kPerShoe, L::orderSize, "handmadeOrdersAmountTier"},
    {"handmadeActiveId", T::kInt, S::kOne, L::shoeId},
    {"handmadeLevel", T::kInt, S::kOne, L::handmadeLevel},
    {"handmadeExp", T::kInt, S::kOne, L::count},
    {"robotLevels", T::kInt, S::kPerRobot, L::robotLevel},
    {"robotActiveShoeId", T::kInt, S::kPerRobot, L::chosenShoeId},
    {"shoeSpotLevels", T::kInt, S::kPerSpot, L::spotLevel},
    {"shoeSpotActiveShoeId", T::kInt, S::kPerSpot, L::chosenShoeId},
    {"shoeSpotsWarehouseAmounts", T::kInt, S::kSpotShoeGrid, L::count},
    {"idleLvl", T::kInt, S::kOne, L::count},
    {"totalSpotsUnlocked", T::kInt, S::kOne, L::count},
    {"newPlayer", T::kFlag},
    {"highestDate", T::kLong},
    {"cheater", T::kFlag},
    {"spotSelectedSkin", T::kInt, S::kOne, L::skin},
    {"robotSelectedSkin", T::kInt, S::kOne, L::skin},
    {"hourglassAmount", T::kInt, S::kOne, L::count},
};

// Every member added since, in the second record `MoreGameData`. Add new rows at the end. A
// save written before a member existed loads with it at zero, false or empty, so its meaning
// must start there; an array here may grow at its end (a shorter one loads, the rest at zero).
inline constexpr GameDataMember kMoreGameData[] = {
    // The factory's record, and what the goals count.
    // Real seconds the game has run in the foreground.
    {"timePlayed", T::kDouble, S::kOne, L::sum},
    // Seconds of time away settled on coming back.
    {"timeAwayCollected", T::kLong, S::kOne, L::total},
    {"shoesMadeByRobots", T::kLong, S::kOne, L::total},
    {"shoesMadeByHand", T::kLong, S::kOne, L::total},
    {"shoesSold", T::kLong, S::kOne, L::total},
    // By room id: all the cash earned in that room, in its own money.
    {"cashEarned", T::kDouble, S::kPerRoom, L::sum},
    {"ordersSent", T::kLong, S::kOne, L::total},
    {"extraOrdersSent", T::kLong, S::kOne, L::total},
    // The most handmade hits in a row.
    {"bestCombo", T::kInt, S::kOne, L::count},
    {"perfectHits", T::kLong, S::kOne, L::total},
    {"blueprintsPrinted", T::kLong, S::kOne, L::total},
    {"hourglassesUsed", T::kLong, S::kOne, L::total},
    {"boxesClaimed", T::kLong, S::kOne, L::total},
    // By room id: the moment the room was first reached (UTC ticks); 0 when not reached, or
    // reached before the record was kept.
    {"roomReachedAt", T::kLong, S::kPerRoom, L::moment},
    // By skin number: the skin has been worn.
    {"spotSkinsWorn", T::kFlag, S::kPerSkin},
    {"robotSkinsWorn", T::kFlag, S::kPerSkin},
    // The goals, by goal id: reached (and announced), and its reward claimed.
    {"goalsReached", T::kFlag, S::kPerGoal},
    {"goalsClaimed", T::kFlag, S::kPerGoal},
    // The daily gift: the local day of the last claim (Limits::day), the day of the streak it
    // was (1 to 7; 0 for none), and its true moment (UTC ticks), so a clock or a zone moved
    // back gives nothing again.
    {"dailyGiftDay", T::kInt, S::kOne, L::day},
    {"dailyGiftStreak", T::kInt, S::kOne, L::giftStreak},
    {"dailyGiftClaimedAt", T::kLong, S::kOne, L::moment},
    // The savings for the current room's door: the steps reached, and those claimed; both start
    // again at 0 in the next room.
    {"doorStepReached", T::kInt, S::kOne, L::doorStep},
    {"doorStepClaimed", T::kInt, S::kOne, L::doorStep},
};
}  // namespace members

inline constexpr auto kGameDataMembers = AddMembers(members::kGameData, members::kMoreGameData);

static_assert(MembersProblem(kGameDataMembers).empty(), "the saved record's table is not one");

}  // namespace game
