// The goals on a plain game state: progress from the state alone, reached once, claimed once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/rules/goals/GoalClaim.h"
#include "game/rules/goals/GoalProgress.h"
#include "game/rules/goals/GoalReached.h"
#include "game/rules/goals/GoalTable.h"
#include "game/rules/progression/RoomMove.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/GameState.h"

namespace game {
namespace {

GameState RoomZero() {
  GameState state;
  state.roomId = 0;
  state.InitialData();
  return state;
}

int FirstGoal(GoalCount counts) {
  for (const GoalRow& row : GoalTable::Rows()) {
    if (row.counts == counts) return row.id;
  }
  return -1;
}

// A goal is always near: every kind of count has goals, each further than the one before, and
// the first of each kind is reached early in the first room.
TEST(GoalTableRows, EveryKindOfCountHasGoalsRisingFromAFirstOneNearTheStart) {
  std::map<std::pair<GoalCount, int>, int64_t> last;
  std::set<GoalCount> kinds;
  for (const GoalRow& row : GoalTable::Rows()) {
    SCOPED_TRACE(row.text);
    kinds.insert(row.counts);
    auto before = last.find({row.counts, row.room});
    if (before != last.end()) {
      EXPECT_GT(row.target, before->second);
    }
    last[{row.counts, row.room}] = row.target;
    EXPECT_GT(row.amount, 0);
  }
  EXPECT_EQ(kinds.size(), static_cast<size_t>(GoalCount::kDoorSaved) + 1);
  EXPECT_EQ(GoalTable::Find(static_cast<int>(GoalTable::Rows().size())), nullptr);
  EXPECT_EQ(GoalTable::Find(-1), nullptr);
}

TEST(GoalRules, AGoalIsReachedOnceAndStaysReachedWhenItsCountFallsBack) {
  GameState state = RoomZero();
  const int robot10 = FirstGoal(GoalCount::kRobotLevel);
  const GoalRow& row = *GoalTable::Find(robot10);
  state.robotLevels[0] = 9;
  EXPECT_FALSE(GoalProgress::Of(state, row).Due());
  EXPECT_EQ(GoalProgress::Of(state, row).Text(), "9/10");
  EXPECT_FLOAT_EQ(GoalProgress::Of(state, row).Fill(), 0.9f);
  state.robotLevels[0] = 10;
  std::vector<int> reached = GoalReached::Apply(state);
  EXPECT_NE(std::find(reached.begin(), reached.end(), robot10), reached.end());
  EXPECT_TRUE(GoalReached::Apply(state).empty()) << "announced once";

  // The next room starts its robots again from nothing: the goal stays reached.
  state.nextRoomUnlocked = true;
  RoomMove(1).Apply(state);
  const GoalProgress after = GoalProgress::Of(state, row);
  EXPECT_TRUE(after.reached);
  EXPECT_EQ(after.Text(), "10/10");
  EXPECT_FLOAT_EQ(after.Fill(), 1.0f) << "a reached goal's bar stays full";
  // The move reaches the next room, and the saving for the door it went through.
  std::vector<int> next = GoalReached::Apply(state);
  const int saved = FirstGoal(GoalCount::kDoorSaved);
  EXPECT_EQ(next, (std::vector<int>{FirstGoal(GoalCount::kRoomReached), saved, saved + 1}));
}

TEST(GoalRules, LargeCountsReadGroupedAndTheHoursAwayCountWholeHours) {
  GameState state = RoomZero();
  state.shoesMadeByRobots = 12'345;
  EXPECT_EQ(GoalProgress::Of(state, *GoalTable::Find(2)).Text(), "12,345/25,000");
  // Saving for a room's door reads in that room's money; a room left behind had its door paid,
  // and one not reached yet has nothing saved.
  const GoalRow& third = *GoalTable::Find(52);
  ASSERT_EQ(third.room, 1);
  EXPECT_FALSE(GoalProgress::Of(state, third).Due());
  state.roomId = 1;
  state.cash = 1e17f;
  EXPECT_EQ(GoalProgress::Of(state, third).Text(), "100.00 quad/666.00 quad");
  EXPECT_FALSE(GoalProgress::Of(state, third).Due());
  state.cash = 7e17f;
  EXPECT_TRUE(GoalProgress::Of(state, third).Due());
  state.roomId = 2;
  state.cash = 0;
  EXPECT_TRUE(GoalProgress::Of(state, third).Due());
  state.timeAwayCollected = 3599;
  EXPECT_EQ(GoalProgress::Count(state, *GoalTable::Find(48)), 0);
  state.timeAwayCollected = 3600;
  EXPECT_EQ(GoalProgress::Count(state, *GoalTable::Find(48)), 1);
}

TEST(GoalRules, ARewardIsClaimedOnceAndOnlyWhenReached) {
  for (GoalReward reward :
       {GoalReward::kHourglasses, GoalReward::kIncomeMinutes, GoalReward::kBadge}) {
    const GoalRow* row = nullptr;
    for (const GoalRow& each : GoalTable::Rows()) {
      if (each.reward == reward) {
        row = &each;
        break;
      }
    }
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(row->text);
    GameState state = RoomZero();
    const GoalClaim claim(row->id);
    EXPECT_FALSE(claim.Check(state)) << "not reached yet";
    state.goalsReached[static_cast<size_t>(row->id)] = true;
    ASSERT_TRUE(claim.Check(state));
    const float income = GoalClaim::IncomeReward(state, row->amount);
    const float cash = state.cash;
    const int glasses = state.hourglassAmount;
    const float given = claim.Apply(state);
    EXPECT_TRUE(state.goalsClaimed[static_cast<size_t>(row->id)]);
    EXPECT_FALSE(claim.Check(state)) << "a second claim gives nothing";
    switch (reward) {
      case GoalReward::kHourglasses:
        EXPECT_EQ(state.hourglassAmount, glasses + row->amount);
        EXPECT_EQ(state.cash, cash);
        break;
      case GoalReward::kIncomeMinutes:
        EXPECT_GT(income, 0);
        EXPECT_EQ(given, income);
        EXPECT_EQ(state.cash, cash + income);
        EXPECT_EQ(state.cashEarned[0], income);
        break;
      case GoalReward::kBadge:
        EXPECT_EQ(state.cash, cash);
        EXPECT_EQ(state.hourglassAmount, glasses);
        break;
    }
  }
  EXPECT_FALSE(GoalClaim(63).Check(RoomZero())) << "an id with no goal";
}

// Minutes of income are minutes of what the line can make and sell, whichever is slower: a
// fast spot with a slow robot is paid at the robot's pace, and a tier with no robot at work
// pays nothing.
TEST(GoalRules, TheLinesIncomeIsTheSlowerOfItsRobotsAndItsSpot) {
  GameState state = RoomZero();
  const float start = GoalClaim::LineIncomePerMinute(state);
  EXPECT_GT(start, 0);
  GameState fastRobot = RoomZero();
  fastRobot.robotLevels[0] = 30;
  GameState both = fastRobot;
  both.shoeSpotLevels[0] = 50;
  EXPECT_GT(GoalClaim::LineIncomePerMinute(both), GoalClaim::LineIncomePerMinute(fastRobot));
  EXPECT_GT(GoalClaim::LineIncomePerMinute(both), GoalClaim::LineIncomePerMinute(state));
  GameState idle = RoomZero();
  idle.robotActiveShoeId[0] = -1;
  EXPECT_EQ(GoalClaim::LineIncomePerMinute(idle), 0);
  EXPECT_EQ(GoalClaim::RewardText(idle, *GoalTable::Find(1)), "+5 min of income: 0");
}

TEST(GoalRules, AClaimWithoutTheGoalReachedIsPutRightWithoutAnotherReward) {
  GameState state = RoomZero();
  state.goalsClaimed[5] = true;
  EXPECT_EQ(StatePromises::Broken(state),
            "goalsClaimed[5] is true, though the goal is not reached");
  StatePromises::Repair(state);
  EXPECT_TRUE(state.goalsReached[5]);
  EXPECT_TRUE(state.goalsClaimed[5]);
  EXPECT_FALSE(GoalClaim(5).Check(state));
}

}  // namespace
}  // namespace game
