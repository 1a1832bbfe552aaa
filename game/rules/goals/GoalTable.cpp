/*
 * Holds the goals as one constant array and serves it two ways: whole, for callers that walk the
 * goals, and by id, for callers that hold a goal's number. Both rest on one rule, that a row's id
 * equals its index, which lets the lookup be a plain array access instead of a search. The
 * compiler checks that rule along with the targets and the row count, so a table that breaks one
 * of them does not build. Nothing here reads or changes the game state.
 */
#include "game/rules/goals/GoalTable.h"

namespace game {

namespace {

using C = GoalCount;
using R = GoalReward;

// Spread over the whole game so that some goal is always near: the first ones in the first
// minutes, the last ones in the last room. Rewards stay inside the economy: a few hourglasses,
// a few minutes of income, a badge; none of them is worth a door.
constexpr GoalRow kRows[] = {
    {0, C::kShoesByRobots, 50, R::kHourglasses, 1, "Make 50 shoes on the line"},
    {1, C::kShoesByRobots, 1'000, R::kIncomeMinutes, 5, "Make 1,000 shoes on the line"},
    {2, C::kShoesByRobots, 25'000, R::kHourglasses, 2, "Make 25,000 shoes on the line"},
    {3, C::kShoesByRobots, 500'000, R::kIncomeMinutes, 10, "Make 500,000 shoes on the line"},
    {4, C::kShoesByRobots, 10'000'000, R::kBadge, 1, "Make 10 million shoes on the line"},
    {5, C::kShoesSold, 100, R::kIncomeMinutes, 3, "Sell 100 shoes"},
    {6, C::kShoesSold, 5'000, R::kHourglasses, 1, "Sell 5,000 shoes"},
    {7, C::kShoesSold, 100'000, R::kIncomeMinutes, 10, "Sell 100,000 shoes"},
    {8, C::kShoesSold, 2'000'000, R::kHourglasses, 3, "Sell 2 million shoes"},
    {9, C::kShoesByHand, 25, R::kHourglasses, 1, "Make 25 shoes by hand"},
    {10, C::kShoesByHand, 500, R::kIncomeMinutes, 5, "Make 500 shoes by hand"},
    {11, C::kShoesByHand, 5'000, R::kHourglasses, 2, "Make 5,000 shoes by hand"},
    {12, C::kShoesByHand, 50'000, R::kBadge, 1, "Make 50,000 shoes by hand"},
    {13, C::kPerfectHits, 10, R::kIncomeMinutes, 3, "Hit the middle of the circle 10 times"},
    {14, C::kPerfectHits, 200, R::kHourglasses, 1, "Hit the middle of the circle 200 times"},
    {15, C::kPerfectHits, 2'000, R::kBadge, 1, "Hit the middle of the circle 2,000 times"},
    {16, C::kBestCombo, 5, R::kHourglasses, 1, "Hit 5 in a row"},
    {17, C::kBestCombo, 9, R::kIncomeMinutes, 5, "Hit 9 in a row"},
    {18, C::kOrdersSent, 5, R::kIncomeMinutes, 3, "Send 5 orders"},
    {19, C::kOrdersSent, 50, R::kHourglasses, 1, "Send 50 orders"},
    {20, C::kOrdersSent, 500, R::kIncomeMinutes, 10, "Send 500 orders"},
    {21, C::kExtraOrdersSent, 3, R::kHourglasses, 1, "Send 3 extra orders"},
    {22, C::kExtraOrdersSent, 30, R::kBadge, 1, "Send 30 extra orders"},
    {23, C::kBlueprintsPrinted, 3, R::kIncomeMinutes, 3, "Print 3 blueprints"},
    {24, C::kBlueprintsPrinted, 25, R::kHourglasses, 1, "Print 25 blueprints"},
    {25, C::kBlueprintsPrinted, 100, R::kIncomeMinutes, 10, "Print 100 blueprints"},
    {26, C::kRobotLevel, 10, R::kHourglasses, 1, "Get a robot to level 10"},
    {27, C::kRobotLevel, 20, R::kIncomeMinutes, 5, "Get a robot to level 20"},
    {28, C::kRobotLevel, 30, R::kBadge, 1, "Get a robot to level 30"},
    {29, C::kSpotLevel, 10, R::kIncomeMinutes, 3, "Get a spot to level 10"},
    {30, C::kSpotLevel, 20, R::kHourglasses, 1, "Get a spot to level 20"},
    {31, C::kSpotLevel, 30, R::kIncomeMinutes, 5, "Get a spot to level 30"},
    {32, C::kSpotLevel, 50, R::kBadge, 1, "Get a spot to level 50"},
    {33, C::kIdleLevel, 3, R::kHourglasses, 1, "Reach idle level 3"},
    {34, C::kIdleLevel, 10, R::kIncomeMinutes, 10, "Reach idle level 10"},
    {35, C::kHourglassesUsed, 1, R::kHourglasses, 1, "Turn the hourglass"},
    {36, C::kHourglassesUsed, 10, R::kIncomeMinutes, 5, "Turn the hourglass 10 times"},
    {37, C::kBoxesClaimed, 1, R::kHourglasses, 1, "Open a bonus box"},
    {38, C::kBoxesClaimed, 15, R::kIncomeMinutes, 5, "Open 15 bonus boxes"},
    {39, C::kSkinsWorn, 1, R::kHourglasses, 1, "Wear a new skin"},
    {40, C::kSkinsWorn, 6, R::kBadge, 1, "Wear every skin"},
    {41, C::kRoomReached, 1, R::kHourglasses, 2, "Move into the second room"},
    {42, C::kRoomReached, 2, R::kBadge, 1, "Move into the third room"},
    {43, C::kRoomReached, 3, R::kHourglasses, 2, "Move into the fourth room"},
    {44, C::kRoomReached, 4, R::kBadge, 1, "Move into the fifth room"},
    {45, C::kRoomReached, 5, R::kHourglasses, 3, "Move into the sixth room"},
    {46, C::kRoomReached, 6, R::kBadge, 1, "Move into the seventh room"},
    {47, C::kRoomReached, 7, R::kBadge, 1, "Move into the last room"},
    {48, C::kHoursAway, 1, R::kHourglasses, 1, "Let the line work for an hour away"},
    {49, C::kHoursAway, 24, R::kIncomeMinutes, 10, "Let the line work for a day away"},
    // The long saving for each door, cut in three by two goals on the way.
    {50, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the first door's price", 0},
    {51, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the first door's price", 0},
    {52, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the second door's price", 1},
    {53, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the second door's price", 1},
    {54, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the third door's price", 2},
    {55, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the third door's price", 2},
    {56, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the fourth door's price", 3},
    {57, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the fourth door's price", 3},
    {58, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the fifth door's price", 4},
    {59, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the fifth door's price", 4},
    {60, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the sixth door's price", 5},
    {61, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the sixth door's price", 5},
    {62, C::kDoorSaved, 333, R::kHourglasses, 1, "Save a third of the seventh door's price", 6},
    {63, C::kDoorSaved, 667, R::kIncomeMinutes, 5, "Save two thirds of the seventh door's price",
     6},
};

// Walks the table at compile time and fails on the first row out of place. A new row with id 64
// put at index 5 stops the build, since 64 is not 5. Giving it id 5 and renumbering the rows after
// it would pass, yet the saved flags go by id and would then belong to other goals. New goals
// therefore go at the end, with the next free id.
constexpr bool IdsAreTheirPlaces() {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // The index is cast to int because ids are signed. A target of 0 or less is refused too, as a
    // count still at 0 would already meet it.
    if (kRows[i].id != static_cast<int>(i) || kRows[i].target <= 0) return false;
  }
  return true;
}

// Since ids equal indexes, the highest id is one less than the row count: the 64 rows here use ids
// 0 to 63 and need Limits::goals to be at least 64. Raise that limit before adding rows beyond it.
static_assert(std::size(kRows) <= static_cast<size_t>(Limits::goals),
              "more goals than the save keeps flags for");
// Find depends on this check, because it indexes by id without comparing the id of the row it
// returns.
static_assert(IdsAreTheirPlaces(), "a goal's id is its row's place, and every target is ahead");

}  // namespace

// The span views the array without copying it. The array lasts as long as the program, so the view
// and pointers into it stay valid.
std::span<const GoalRow> GoalTable::Rows() {
  return kRows;
}

const GoalRow* GoalTable::Find(int id) {
  // The row count is cast to int so that the comparison stays signed. With 64 rows, 63 is the last
  // id found, while -1 and 64 both give nullptr.
  if (id < 0 || id >= static_cast<int>(std::size(kRows))) return nullptr;
  return &kRows[id];
}

}  // namespace game
