// The savings for the door: steps of the door's price reached once, claimed once, and started
// again in the next room.
#include <gtest/gtest.h>

#include "game/rules/balance/StatManager.h"
#include "game/rules/goals/DoorSteps.h"
#include "game/rules/goals/GoalClaim.h"
#include "game/rules/progression/DoorTrack.h"
#include "game/rules/progression/RoomMove.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {
namespace {

// A new game's state moved on to `room` as a room move leaves it.
GameState InRoom(int room) {
  GameState state;
  state.roomId = 0;
  state.InitialData();
  // The second InitialData runs over a state already set up for room 0, so whatever it does not
  // reset carries over into the new room.
  state.roomId = room;
  state.InitialData();
  // Emptied so that the steps held come from nothing but the cash a test puts in.
  state.cash = 0;
  return state;
}

TEST(DoorSteps, EveryRoomWithADoorHasATrackThatEndsAtTheDoorsPrice) {
  // Stops before the last room, which has no door to save for; its empty track is checked after
  // the loop.
  for (int room = 0; room < Limits::rooms - 1; ++room) {
    SCOPED_TRACE(room);
    const int count = DoorTrack::Count(room);
    EXPECT_GE(count, 10);
    EXPECT_LE(count, Limits::doorSteps);
    GameState state = InRoom(room);
    state.cash = DoorTrack::Price(room, count);
    EXPECT_EQ(DoorSteps::Held(state), count);
    // The last step's price is worked out separately from the door's cost, so the comparison
    // leaves one part in ten thousand for float rounding.
    EXPECT_GE(state.cash, StatManager::RoomDoorCost(room, 0) * 0.9999f);
  }
  EXPECT_EQ(DoorTrack::Count(Limits::rooms - 1), 0);
  EXPECT_EQ(DoorSteps::Held(InRoom(Limits::rooms - 1)), 0);
}

TEST(DoorSteps, TheStepHeldIsTheLastWhosePriceTheCashPays) {
  struct Case {
    int room;
    int step;
    float nudge;  // a share of a step added to the step's price
    int held;
  };
  const Case cases[] = {
      {0, 0, 0, 0},       {0, 1, -0.001f, 0}, {0, 1, 0, 1},       {0, 4, 0.5f, 4},
      {0, 10, -0.01f, 9}, {0, 10, 0, 10},     {0, 10, 3, 10},     {5, 29, 0.999f, 29},
      {5, 30, 0, 30},     {4, 7, 0, 7},       {6, 3, -0.001f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << " step " << c.step << " + " << c.nudge);
    GameState state = InRoom(c.room);
    // The first step's price serves as the size of one step. Step 4 with a nudge of 0.5 is four
    // and a half steps of cash, which holds 4; step 10 with a nudge of 3 is past the end of room
    // 0's track and still holds 10.
    state.cash = DoorTrack::Price(c.room, c.step) + c.nudge * DoorTrack::Price(c.room, 1);
    EXPECT_EQ(DoorSteps::Held(state), c.held);
  }
}

TEST(DoorSteps, AHoardFarPastTheDoorHoldsTheLastStep) {
  // Shares of the price beyond an int's reach of steps (the sanitizer's find in random play).
  for (float cash : {4.25e12f, 3.4e28f, 3.4e38f}) {
    GameState state = InRoom(0);
    state.cash = cash;
    // In C++, converting a float too large for an int is undefined, so the number of steps has to
    // be limited before it becomes an int.
    EXPECT_EQ(DoorSteps::Held(state), DoorTrack::Count(0)) << cash;
  }
}

TEST(DoorSteps, AStepReachedStaysReachedWhenTheCashIsSpent) {
  GameState state = InRoom(1);
  state.cash = DoorTrack::Price(1, 4);
  // Reach returns the number of the highest step newly reached, not how many are new, and 0 when
  // there is nothing new. It also records the step in doorStepReached, which is why the second
  // call gives 0.
  EXPECT_EQ(DoorSteps::Reach(state), 4);
  EXPECT_EQ(DoorSteps::Text(state), "Savings for the door: 4 of 40");
  EXPECT_EQ(DoorSteps::Reach(state), 0);
  state.cash = 0;
  EXPECT_EQ(DoorSteps::Reach(state), 0);
  EXPECT_EQ(state.doorStepReached, 4);
  // Ready counts steps reached but not yet claimed, here 4 - 0, and does not look at the cash.
  EXPECT_EQ(DoorSteps::Ready(state), 4);
  EXPECT_FLOAT_EQ(DoorSteps::Fill(state), 0);
  state.cash = DoorTrack::Price(1, 5);
  // Read before Reach records step 5: with 4 steps reached, the bar is full exactly at the fifth
  // step's price.
  EXPECT_FLOAT_EQ(DoorSteps::Fill(state), 1);
  EXPECT_EQ(DoorSteps::Reach(state), 5);
}

TEST(DoorSteps, ReadyStepsAreClaimedOnceForLessThanAStepEach) {
  for (int room = 0; room < Limits::rooms - 1; ++room) {
    SCOPED_TRACE(room);
    GameState state = InRoom(room);
    // A line far ahead of the room's prices: its minutes of income are more than a step.
    state.robotLevels[0] = Limits::robotMaxLevel;
    state.shoeSpotLevels[0] = Limits::spotMaxLevel;
    state.cash = DoorTrack::Price(room, 3);
    DoorSteps::Reach(state);
    const float reward = DoorSteps::StepReward(state);
    EXPECT_GT(reward, 0);
    // Two limits hold together, a share of one step's price and a few minutes of income. With the
    // line at its top levels the first one matters, and it keeps claims from paying for the door
    // by themselves.
    EXPECT_LE(reward, DoorTrack::Price(room, 1) * DoorSteps::kRewardShareOfStep * 1.0001f);
    EXPECT_LE(reward, GoalClaim::IncomeReward(state, DoorSteps::kRewardMinutes));
    const float before = state.cash;
    const double earned = state.cashEarned[static_cast<size_t>(room)];
    // One claim settles all three waiting steps and returns their sum. The same sum goes into the
    // cash and into the room's earnings.
    const float given = DoorSteps::Claim(state);
    // Within what the cash's own precision keeps of so small an addition.
    EXPECT_NEAR(given, 3 * reward, before * 1e-7);
    EXPECT_FLOAT_EQ(state.cash, before + given);
    EXPECT_DOUBLE_EQ(state.cashEarned[static_cast<size_t>(room)], earned + given);
    EXPECT_EQ(state.doorStepClaimed, 3);
    // Claimed has caught up with reached, so a repeated claim pays 0 and leaves the cash exactly
    // as it was.
    EXPECT_EQ(DoorSteps::Claim(state), 0);
    EXPECT_EQ(state.cash, before + given);
  }
}

TEST(DoorSteps, TheRewardReadsAsTheMinutesOfEveryStepReady) {
  GameState state = InRoom(0);
  const std::string one = DoorSteps::RewardText(state);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the amount after it open. With no step ready the text shows one step's 2 minutes; three
  // ready steps make 6.
  EXPECT_EQ(one.rfind("+2 min of income: ", 0), 0u) << one;
  state.cash = DoorTrack::Price(0, 3);
  DoorSteps::Reach(state);
  const std::string three = DoorSteps::RewardText(state);
  EXPECT_EQ(three.rfind("+6 min of income: ", 0), 0u) << three;
}

TEST(DoorSteps, TheTrackStartsAgainInTheNextRoom) {
  GameState state = InRoom(2);
  state.cash = DoorTrack::Price(2, 10);
  DoorSteps::Reach(state);
  DoorSteps::Claim(state);
  // Set directly in place of buying the door, so the move can go ahead.
  state.nextRoomUnlocked = true;
  RoomMove().Apply(state);
  EXPECT_EQ(state.roomId, 3);
  EXPECT_EQ(state.doorStepReached, 0);
  // Both counts have to restart together: a claimed count of 10 carried into room 3 would leave
  // its first ten steps with nothing to pay.
  EXPECT_EQ(state.doorStepClaimed, 0);
  EXPECT_EQ(DoorSteps::Text(state), "Savings for the door: 0 of 25");
}

TEST(DoorSteps, StepsOutsideTheRoomsTrackArePutRightWithoutAnotherReward) {
  struct Case {
    int room;
    int reached;
    int claimed;
    // The text expected from Broken; an empty one means the state keeps its promises.
    const char* broken;
    int keptReached;
    int keptClaimed;
  };
  // A step claimed is never claimed again: the steps reached rise to it.
  const Case cases[] = {
      {0, 4, 6, "doorStepClaimed is 6, above the 4 steps reached", 6, 6},
      {0, 12, 12, "doorStepReached is 12, above the 10 steps of room 0's door", 10, 10},
      {Limits::rooms - 1, 2, 2, "doorStepReached is 2, above the 0 steps of room 7's door", 0, 0},
      {5, 30, 30, "", 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken);
    GameState state = InRoom(c.room);
    state.doorStepReached = c.reached;
    state.doorStepClaimed = c.claimed;
    EXPECT_EQ(StatePromises::Broken(state), c.broken);
    // With 4 reached and 6 claimed, reached rises to 6. Lowering claimed to 4 instead would let
    // steps 5 and 6 be paid twice. Counts past the end of the track, such as 12 in room 0, both
    // come down to its 10 steps.
    StatePromises::Repair(state);
    EXPECT_EQ(state.doorStepReached, c.keptReached);
    EXPECT_EQ(state.doorStepClaimed, c.keptClaimed);
    EXPECT_EQ(DoorSteps::Claim(state), 0);
  }
}

}  // namespace
}  // namespace game
