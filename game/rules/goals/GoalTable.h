#pragma once

#include <cstdint>
#include <span>

#include "game/state/savefile/Limits.h"

namespace game {

// What a goal counts: a count of the factory's record, the best of something in the room now,
// or how far the factory has come.
enum class GoalCount {
  kShoesByRobots,
  kShoesSold,
  kShoesByHand,
  kPerfectHits,
  kBestCombo,
  kOrdersSent,
  kExtraOrdersSent,
  kBlueprintsPrinted,
  // The highest robot, and spot, level in the room now.
  kRobotLevel,
  kSpotLevel,
  kIdleLevel,
  kHourglassesUsed,
  kBoxesClaimed,
  // Skins other than the Defaults ever worn, spots' and robots' together.
  kSkinsWorn,
  // The room the factory is in (a goal per room: reached once the factory got there).
  kRoomReached,
  // Hours of time away collected.
  kHoursAway,
  // The cash in hand in the row's room, in thousandths of that room's door price: goals that
  // come due while the line saves up for the door. A room left behind had its door paid.
  kDoorSaved,
};

enum class GoalReward {
  // Hourglass uses, as many as the amount.
  kHourglasses,
  // The amount in minutes of the line's income now.
  kIncomeMinutes,
  // A badge in the goals window, and nothing more.
  kBadge,
};

// One goal: its id (the saved flags go by it, so an id is never reused or moved), what it
// counts and how far, its reward and the player's words for it.
struct GoalRow {
  int id;
  GoalCount counts;
  int64_t target;
  GoalReward reward;
  int amount;
  const char* text;
  // The room a room's goal is about (kDoorSaved).
  int room = 0;
};

// The goals, in the order the window lists them: one row each.
class GoalTable {
 public:
  static std::span<const GoalRow> Rows();
  // The row of goal `id`; nullptr when no goal has it.
  static const GoalRow* Find(int id);
};

}  // namespace game
