/*
 * Turns saved counters, levels, room and cash into a goal's progress, for display and for finding
 * goals that have met their target. Count supplies the number, Of packs it with the saved flags,
 * and the static Due compares it with the row's target. The state is only read here, so Due lists
 * a goal again on each call until its reached flag is set. Once set, that flag keeps Fill and Text
 * at the full target even if the count falls later, as cash does when spent.
 */
#include "game/rules/goals/GoalProgress.h"

#include <algorithm>

#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/progression/Skins.h"

namespace game {

namespace {

// Takes the single best level, not a sum; the container must not be empty, since the iterator is
// dereferenced unchecked.
template <class Levels>
int64_t Highest(const Levels& levels) {
  return *std::max_element(levels.begin(), levels.end());
}

std::string Grouped(int64_t number) {
  std::string digits = std::to_string(number);
  std::string text;
  const int size = static_cast<int>(digits.size());
  for (int i = 0; i < size; ++i) {
    // A comma goes in where the digits left are a multiple of three: 12345 gets one at index 2,
    // giving 12,345.
    if (i > 0 && (size - i) % 3 == 0) text += ',';
    text += digits[static_cast<size_t>(i)];
  }
  return text;
}

}  // namespace

float GoalProgress::Fill() const {
  if (reached || value >= target) return 1;
  return static_cast<float>(static_cast<double>(value) / static_cast<double>(target));
}

std::string GoalProgress::Text() const {
  if (!money.empty()) return money;
  const int64_t shown = reached ? target : std::min(value, target);
  return Grouped(shown) + "/" + Grouped(target);
}

int64_t GoalProgress::Count(const GameState& state, const GoalRow& row) {
  switch (row.counts) {
    case GoalCount::kShoesByRobots:
      return state.shoesMadeByRobots;
    case GoalCount::kShoesSold:
      return state.shoesSold;
    case GoalCount::kShoesByHand:
      return state.shoesMadeByHand;
    case GoalCount::kPerfectHits:
      return state.perfectHits;
    case GoalCount::kBestCombo:
      return state.bestCombo;
    case GoalCount::kOrdersSent:
      return state.ordersSent;
    case GoalCount::kExtraOrdersSent:
      return state.extraOrdersSent;
    case GoalCount::kBlueprintsPrinted:
      return state.blueprintsPrinted;
    case GoalCount::kRobotLevel:
      return Highest(state.robotLevels);
    case GoalCount::kSpotLevel:
      return Highest(state.shoeSpotLevels);
    case GoalCount::kIdleLevel:
      return state.idleLvl;
    case GoalCount::kHourglassesUsed:
      return state.hourglassesUsed;
    case GoalCount::kBoxesClaimed:
      return state.boxesClaimed;
    case GoalCount::kSkinsWorn:
      return Skins::WornCount(state);
    case GoalCount::kRoomReached:
      return state.roomId;
    case GoalCount::kHoursAway:
      // Whole hours only: 7199 seconds count as 1.
      return state.timeAwayCollected / 3600;
    case GoalCount::kDoorSaved: {
      // Counted in thousandths of the door's price, so half the price is 500; a room already
      // passed counts as 1000 and one still ahead as 0.
      if (state.roomId != row.room) return state.roomId > row.room ? 1000 : 0;
      // A constant 0 for the cash keeps the price from moving with what the player holds; Of asks
      // the same way.
      const double price = StatManager::RoomDoorCost(row.room, 0);
      return static_cast<int64_t>(std::min(state.cash / price * 1000, 1000.0));
    }
  }
  return 0;
}

GoalProgress GoalProgress::Of(const GameState& state, const GoalRow& row) {
  GoalProgress progress;
  progress.value = Count(state, row);
  progress.target = row.target;
  progress.reached = state.goalsReached[static_cast<size_t>(row.id)];
  progress.claimed = state.goalsClaimed[static_cast<size_t>(row.id)];
  if (row.counts == GoalCount::kDoorSaved) {
    const float price = StatManager::RoomDoorCost(row.room, 0);
    // The target is in thousandths too: 250 asks for a quarter of the price.
    const float target = price * static_cast<float>(row.target) / 1000;
    const float held = state.roomId == row.room ? state.cash : 0;
    const float shown = progress.reached ? target : std::min(held, target);
    progress.money = Utils::SufixMoney(shown, row.room) + "/" + Utils::SufixMoney(target, row.room);
  }
  return progress;
}

std::vector<int> GoalProgress::Due(const GameState& state) {
  std::vector<int> due;
  for (const GoalRow& row : GoalTable::Rows()) {
    if (state.goalsReached[static_cast<size_t>(row.id)]) continue;
    if (Count(state, row) >= row.target) due.push_back(row.id);
  }
  return due;
}

}  // namespace game
