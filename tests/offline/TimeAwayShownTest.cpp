// What the player is told about the walls of waiting: when the robots' idle hold filled while
// the player was away, how long the cash takes to reach a price, and how such times read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/rules/balance/CashWait.h"
#include "game/rules/balance/SpokenDuration.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/IdleStop.h"
#include "game/state/GameState.h"

namespace game {
namespace {

TEST(SpokenDuration, ReadsToTheMinuteInTheTwoLargestUnits) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {-5, "0 s"},
      {0, "0 s"},
      {59, "59 s"},
      {60, "1 min"},
      {3599, "59 min"},
      {3600, "1 h"},
      {4380, "1 h 13 min"},
      {86399, "23 h 59 min"},
      {86400, "1 d"},
      {187200, "2 d 4 h"},
      {31535999, "364 d 23 h"},
      {31536000, "over a year"},
      {INT64_MAX, "over a year"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpokenDuration::Text(c.seconds), c.text) << c.seconds;
}

TEST(CashWait, FromTheMissingCashAndTheIncome) {
  EXPECT_EQ(CashWait::Seconds(1000, 1000, 0), 0.0) << "paid already, even with no income";
  EXPECT_EQ(CashWait::Seconds(1000, 4000, 10), 0.0);
  EXPECT_EQ(CashWait::Seconds(1000, 400, 60), 600.0);
  EXPECT_FALSE(CashWait::Seconds(1000, 400, 0)) << "nothing comes in: never";
  EXPECT_FALSE(CashWait::Seconds(1000, 400, -3));
  // Prices of the late rooms stay finite in doubles.
  EXPECT_NEAR(*CashWait::Seconds(1e36, 0, 1e30), 6e7, 1);
}

GameState NewGame() {
  GameState state;
  state.InitialData();
  return state;
}

TEST(IdleStop, RobotZeroFillsItsHoldAfterWholeBatches) {
  GameState state = NewGame();
  // Robot 0 at level 1: one shoe a batch; the hold is 20 a level of idle production, plus skins.
  const double makeTime = StatManager::RobotMakeTimePerLvl(0, 0, 1);
  state.idleLvl = 1;
  state.robotSkinBonusTotal = 0;
  EXPECT_EQ(IdleStop::RobotFull(state, 0), static_cast<int>(std::ceil(20 * makeTime)));
  state.robotSkinBonusTotal = 350;
  EXPECT_EQ(IdleStop::RobotFull(state, 0), static_cast<int>(std::ceil(370 * makeTime)));
  // A robot that makes nothing never fills.
  EXPECT_EQ(IdleStop::RobotFull(state, 1), -1);
  state.robotActiveShoeId[0] = -1;
  EXPECT_EQ(IdleStop::RobotFull(state, 0), -1);
  EXPECT_EQ(IdleStop::When(state).first, -1);
  EXPECT_EQ(IdleStop::Line(state), "") << "no robot making: nothing stopped";
}

TEST(IdleStop, TheLineSaysWhenAndWhyOnlyOnceTheHoldFilled) {
  GameState state = NewGame();
  state.idleLvl = 1;
  state.robotSkinBonusTotal = 350;
  const int full = IdleStop::RobotFull(state, 0);
  ASSERT_GT(full, 0);
  state.idleSecondsPassed = full - 1;
  EXPECT_EQ(IdleStop::Line(state), "") << "still making when the player came back";
  state.idleSecondsPassed = 8 * 3600;
  EXPECT_EQ(IdleStop::Line(state),
            "Your robots stopped after " + SpokenDuration::Text(full) +
                ": idle production holds 370 shoes a robot. Level up Idle Production to hold "
                "more.");
}

TEST(IdleStop, WithRobotsOfDifferentSpeedsTheFirstToStopIsNamedUntilAllHave) {
  GameState state = NewGame();
  state.idleLvl = 2;
  state.robotSkinBonusTotal = 0;
  // Robot 1 makes tier 1's shoe 5 for spot 1, at a level of its own.
  state.shoeSpotLevels[1] = 1;
  state.robotLevels[1] = 20;
  state.robotActiveShoeId[1] = 5;
  const int zero = IdleStop::RobotFull(state, 0);
  const int one = IdleStop::RobotFull(state, 1);
  ASSERT_GT(one, 0);
  ASSERT_NE(zero, one);
  const int first = std::min(zero, one);
  const int last = std::max(zero, one);
  EXPECT_EQ(IdleStop::When(state).first, first);
  EXPECT_EQ(IdleStop::When(state).last, last);
  state.idleSecondsPassed = first;
  EXPECT_EQ(
      IdleStop::Line(state).rfind("Your first robot stopped after " + SpokenDuration::Text(first) +
                                      ": idle production holds 40 shoes a robot.",
                                  0),
      0u);
  state.idleSecondsPassed = last;
  EXPECT_EQ(IdleStop::Line(state).rfind(
                "Your robots stopped after " + SpokenDuration::Text(last) + ":", 0),
            0u);
  // Spot 1 not bought: its tier's robot makes nothing, and only robot 0 counts.
  state.shoeSpotLevels[1] = 0;
  EXPECT_EQ(IdleStop::When(state).last, zero);
}

}  // namespace
}  // namespace game
