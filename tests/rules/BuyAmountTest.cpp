// The buy-amount toggle's sums and the hold's repeat schedule, on a plain game state.
#include <gtest/gtest.h>

#include "game/rules/balance/BuyAmount.h"
#include "game/rules/production/RobotLevelUp.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/state/GameState.h"
#include "game/views/parts/HoldRepeat.h"

namespace game {
namespace {

GameState NewRoom() {
  GameState state;
  state.roomId = 0;
  state.InitialData();
  return state;
}

// The price of the next `levels` levels of spot 0, paid one after the other.
float SpotLevels(GameState state, int levels) {
  float total = 0;
  state.cash = 1e30f;
  for (int i = 0; i < levels; ++i) {
    total += SpotLevelUp(0).Cost(state);
    SpotLevelUp(0).Apply(state);
  }
  return total;
}

TEST(BuyAmount, EachModeSumsTheLevelsItBuysOnePurchaseAtATime) {
  GameState state = NewRoom();
  const SpotLevelUp rule(0);
  float ten = SpotLevels(state, 10);
  struct Case {
    BuyMode mode;
    float cash;
    int levels;
    float cost;
    bool affordable;
  };
  const Case cases[] = {
      // x1 is the rule itself.
      {BuyMode::kOne, rule.Cost(state), 1, rule.Cost(state), true},
      {BuyMode::kOne, rule.Cost(state) - 1, 1, rule.Cost(state), false},
      // x10 wants all ten.
      {BuyMode::kTen, ten, 10, ten, true},
      {BuyMode::kTen, ten - 1, 10, ten, false},
      // max takes what the cash pays for, or shows the next level when it pays for none.
      {BuyMode::kMax, SpotLevels(state, 3), 3, SpotLevels(state, 3), true},
      {BuyMode::kMax, SpotLevels(state, 3) - 1, 2, SpotLevels(state, 2), true},
      {BuyMode::kMax, 0, 1, rule.Cost(state), false},
  };
  for (const Case& c : cases) {
    state.cash = c.cash;
    LevelPlan plan = BuyAmount::Plan(state, rule, c.mode);
    SCOPED_TRACE(BuyAmount::Text(c.mode) + std::string(" with ") + std::to_string(c.cash));
    EXPECT_EQ(plan.levels, c.levels);
    EXPECT_FLOAT_EQ(plan.cost, c.cost);
    EXPECT_EQ(plan.affordable, c.affordable);
  }
  // The plan walks a copy: the state is untouched.
  EXPECT_EQ(state.shoeSpotLevels[0], NewRoom().shoeSpotLevels[0]);
}

TEST(BuyAmount, TheTopLevelEndsEveryMode) {
  GameState state = NewRoom();
  state.cash = 1e30f;
  state.robotLevels[0] = Limits::robotMaxLevel - 3;
  for (BuyMode mode : {BuyMode::kTen, BuyMode::kMax}) {
    LevelPlan plan = BuyAmount::Plan(state, RobotLevelUp(0, false), mode);
    EXPECT_EQ(plan.levels, 3) << BuyAmount::Text(mode);
    EXPECT_TRUE(plan.affordable);
  }
  state.robotLevels[0] = Limits::robotMaxLevel;
  EXPECT_FALSE(BuyAmount::Plan(state, RobotLevelUp(0, false), BuyMode::kOne).affordable);
  EXPECT_EQ(BuyAmount::Plan(state, RobotLevelUp(0, false), BuyMode::kMax).levels, 0);
}

TEST(BuyAmount, TheToggleGoesRound) {
  EXPECT_EQ(BuyAmount::Next(BuyMode::kOne), BuyMode::kTen);
  EXPECT_EQ(BuyAmount::Next(BuyMode::kTen), BuyMode::kMax);
  EXPECT_EQ(BuyAmount::Next(BuyMode::kMax), BuyMode::kOne);
}

TEST(HoldRepeat, RepeatsComeFasterAsTheHoldGoesOnAndNeverFasterThanTheFloor) {
  double held = 0;
  int within2s = 0;
  for (int step = 0; step < 40; ++step) {
    double wait = HoldRepeat::Wait(step);
    EXPECT_GE(wait, HoldRepeat::kFastest);
    if (step > 1) {
      EXPECT_LE(wait, HoldRepeat::Wait(step - 1));
    }
    held += wait;
    if (held <= 2) ++within2s;
  }
  EXPECT_EQ(HoldRepeat::Wait(0), HoldRepeat::kFirstRepeat);
  // The scenario feel_hold_to_repeat counts on these.
  EXPECT_EQ(within2s, 13);
}

}  // namespace
}  // namespace game
