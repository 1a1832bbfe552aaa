// The factory's record is counted by the rules that change the state, in play and in the time
// away's settlement, and never runs past its ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/SeededRandom.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/hud/HourglassUses.h"
#include "game/rules/production/Batch.h"
#include "game/rules/progression/BlueprintUnlock.h"
#include "game/rules/progression/BonusBoxReward.h"
#include "game/rules/progression/RoomMove.h"
#include "game/rules/progression/Skins.h"
#include "game/rules/selling/IdleDoubling.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/Sale.h"
#include "game/rules/selling/Warehouse.h"
#include "game/rules/state/RuleRunner.h"
#include "game/rules/state/StatePromises.h"
#include "game/rules/workshop/HandmadeHit.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/rules/workshop/SendOrder.h"
#include "game/state/GameState.h"

namespace game {
namespace {

// The room number goes in before InitialData runs, so that anything the setup takes from the room
// is for room 0.
GameState RoomZero() {
  GameState state;
  state.roomId = 0;
  state.InitialData();
  return state;
}

// The counts a rule may move, as one row to compare.
struct Counts {
  // All counts default to zero, so a case names just the ones it expects to move, such as {.sold =
  // 1}, and thereby states that the others stay at zero.
  int64_t byRobots = 0, byHand = 0, sold = 0, orders = 0, extra = 0, perfect = 0, prints = 0,
          glasses = 0, boxes = 0;
  // Compares all nine fields, so a rule that also moves a count its case did not name fails the
  // test.
  bool operator==(const Counts&) const = default;
};

// The values are matched to the fields of Counts by position alone. All of them are 64-bit
// integers, so two swapped entries would still compile; a new count must take the same place here
// as in the struct.
Counts Of(const GameState& s) {
  return {s.shoesMadeByRobots, s.shoesMadeByHand, s.shoesSold,
          s.ordersSent,        s.extraOrdersSent, s.perfectHits,
          s.blueprintsPrinted, s.hourglassesUsed, s.boxesClaimed};
}

// GoogleTest finds this by its name and argument type when a comparison fails, and prints named
// counts instead of raw bytes. For that it has to stay in the same namespace as Counts.
void PrintTo(const Counts& c, std::ostream* os) {
  *os << "robots " << c.byRobots << " hand " << c.byHand << " sold " << c.sold << " orders "
      << c.orders << " extra " << c.extra << " perfect " << c.perfect << " prints " << c.prints
      << " glasses " << c.glasses << " boxes " << c.boxes;
}

// Each case gets a state of its own, is set up, applied once and then compared in full. The counts
// are compared as they stand, not as differences, so a new state must start with all of them at
// zero.
TEST(RecordCounting, EachRuleCountsWhatItDidAndTheCashItBroughtIn) {
  // The hit cases hold this generator by reference and share it, so it must be declared before the
  // table and outlive it. The fixed seed makes each run draw the same numbers.
  engine::SeededRandom random(3);
  struct Case {
    const char* rule;
    std::function<void(GameState&)> setUp;
    std::function<void(GameState&)> apply;
    Counts counted;
  };
  const Case cases[] = {
      {"robot shoes reaching a spot",
       [](GameState&) {},
       [](GameState& s) { Warehouse::Add(s, 0, 0, 7); },
       {.byRobots = 7}},
      {"a sale",
       [](GameState& s) { s.shoeSpotsWarehouseAmounts[0][0] = 2; },
       [](GameState& s) { Sale(0, 0).Apply(s); },
       {.sold = 1}},
      {"a perfect hit",
       [](GameState&) {},
       [&random](GameState& s) { HandmadeHit(100, 100, 0).Apply(s, random); },
       {.byHand = StatManager::handmadeMultiplierPerLvl[1], .perfect = 1}},
      {"a hit off the middle",
       [](GameState&) {},
       [&random](GameState& s) { HandmadeHit(110, 100, 0).Apply(s, random); },
       {.byHand = StatManager::handmadeMultiplierPerLvl[1]}},
      {"a miss",
       [](GameState&) {},
       [&random](GameState& s) { HandmadeHit(-50, 100, 0).Apply(s, random); },
       {}},
      {"an order",
       [](GameState& s) {
         // An entry equal to the chain's base is an ordinary order, and the hundred shoes are
         // there to cover its size.
         s.handmadeOrdersAmountTier[0] = OrderChain::Base(0, 0);
         s.handmadeShoeAmounts[0] = 100;
       },
       [](GameState& s) { SendOrder(0).Apply(s); },
       {.orders = 1}},
      {"an extra order",
       [](GameState& s) {
         // Two steps past the base makes the same call an extra order. It counts twice, once among
         // all orders and once among the extra ones, where the case above moves the first count
         // alone.
         s.handmadeOrdersAmountTier[0] = OrderChain::Base(0, 0) + 2;
         s.handmadeShoeAmounts[0] = 100;
       },
       [](GameState& s) { SendOrder(0).Apply(s); },
       {.orders = 1, .extra = 1}},
      {"a blueprint",
       [](GameState& s) { s.cash = 1e9f; },
       [](GameState& s) { BlueprintUnlock().Apply(s); },
       {.prints = 1}},
      {"an hourglass",
       [](GameState& s) { s.hourglassAmount = 2; },
       [](GameState& s) { HourglassUses::Use(s); },
       {.glasses = 1}},
      {"an hourglass granted",
       [](GameState&) {},
       [](GameState& s) { HourglassUses::Grant(s, 3); },
       {}},
      {"a bonus box",
       [](GameState&) {},
       [](GameState& s) {
         BonusBoxReward({0, 5}).Apply(s);
       },
       {.boxes = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    GameState state = RoomZero();
    c.setUp(state);
    // Read after setUp, so that cash given by the case itself, such as the blueprint's 1e9, is not
    // taken for earnings.
    const float cash = state.cash;
    c.apply(state);
    EXPECT_EQ(Of(state), c.counted);
    // A rule that spends leaves less cash than before, and the negative difference becomes 0: a
    // blueprint must not lower what was earned. Widening to double before subtracting avoids a
    // further rounding to float.
    const double gained = std::max(0.0, static_cast<double>(state.cash) - cash);
    EXPECT_EQ(state.cashEarned[0], gained) << "what came into the till, and only that";
  }
}

// A hit returns the combo to pass to the next one, so the run is carried by the caller, while the
// best is kept in the state. The ninth perfect hit returns 0, yet the best must read 9, so it has
// to be noted before the run starts over.
TEST(RecordCounting, TheBestComboIsTheLongestRunEvenAsTheNinthStartsItOver) {
  engine::SeededRandom random(5);
  GameState state = RoomZero();
  int combo = 0;
  for (int hit = 0; hit < 9; ++hit)
    combo = HandmadeHit(100, 100, combo).Apply(state, random).combo;
  EXPECT_EQ(combo, 0);
  EXPECT_EQ(state.bestCombo, 9);
  combo = HandmadeHit(100, 100, combo).Apply(state, random).combo;
  HandmadeHit(-50, 100, combo).Apply(state, random);
  EXPECT_EQ(state.bestCombo, 9) << "a shorter run and a miss leave the best alone";
}

// Away, the line makes and sells in one step: the same counts as in play, once per absence.
TEST(RecordCounting, TheTimeAwayCountsWhatItMadeSoldAndEarnedOnce) {
  GameState state = RoomZero();
  state.shoeSpotLevels[0] = 10;
  state.idleSecondsPassed = 3600;
  OfflineEarnings earnings;
  const float cash = state.cash;
  // Taken before settling, because the settlement may sell shoes that were already in stock.
  const int64_t stocked = Warehouse::Total(state, 0);
  OfflineSettlement::Settled settled =
      OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kAtStart);
  // Without shoes made, the comparisons below could hold with nothing having happened, so the test
  // stops here in that case.
  ASSERT_GT(settled.shoes, 0);
  EXPECT_EQ(state.shoesMadeByRobots, settled.shoes);
  // Shoes are neither lost nor invented: what was sold is the old stock plus what was made, less
  // what is left. With 4 in stock, 10 made and 3 left over, 11 were sold.
  EXPECT_EQ(state.shoesSold, stocked + settled.shoes - Warehouse::Total(state, 0));
  EXPECT_GT(state.shoesSold, 0);
  EXPECT_DOUBLE_EQ(state.cashEarned[0], static_cast<double>(state.cash) - cash);
  EXPECT_EQ(state.timeAwayCollected, 3600);

  // The double button brings the same again, and counts it.
  const double before = state.cashEarned[0];
  // Works from the earnings that Settle filled in, so it has to follow the settlement and be given
  // the same object. It returns the cash it added, which must show up in the record as well.
  const float doubled = IdleDoubling::Apply(state, earnings);
  EXPECT_DOUBLE_EQ(state.cashEarned[0], before + doubled);

  // A cheater's time away sells, but brings nothing into the till.
  GameState cheater = RoomZero();
  cheater.cheater = true;
  cheater.idleSecondsPassed = 3600;
  OfflineEarnings theirs;
  OfflineSettlement::Settle(cheater, theirs, OfflineSettlement::Away::kAtStart);
  EXPECT_GT(cheater.shoesSold, 0);
  EXPECT_EQ(cheater.cashEarned[0], 0);

  // Settling with no time away counts no time.
  state.idleSecondsPassed = 0;
  // The state still holds the 3600 seconds collected above, so a settlement that counted the same
  // absence again would show here.
  OfflineSettlement::Settle(state, earnings, OfflineSettlement::Away::kOnReturn);
  EXPECT_EQ(state.timeAwayCollected, 3600);
}

TEST(RecordCounting, TheRoomsAndTheSkinsAreMarkedWhenFirstReachedAndWorn) {
  GameState state = RoomZero();
  state.nextRoomUnlocked = true;
  // The argument is the moment of the move, and it is stored under the number of the room entered,
  // here 1.
  RoomMove(1234).Apply(state);
  EXPECT_EQ(state.roomReachedAt[1], 1234);
  state.roomReachedAt[2] = 99;  // reached before, in a game imported back
  // A move uses up the open door, so it has to be opened again before the second one.
  state.nextRoomUnlocked = true;
  RoomMove(5678).Apply(state);
  EXPECT_EQ(state.roomReachedAt[2], 99) << "the first time is the one kept";

  state.spotSelectedSkin = 3;
  state.robotSelectedSkin = 7;  // names no skin: wears the Default
  Skins::NoteWorn(state);
  EXPECT_TRUE(state.spotSkinsWorn[3]);
  EXPECT_TRUE(state.robotSkinsWorn[0]);
  // Spot skin 3 is the one that counts. The robots' Default is marked as worn at index 0 but left
  // out, so the answer is 1 and not 2.
  EXPECT_EQ(Skins::WornCount(state), 1) << "the Defaults are not counted";
}

TEST(RecordCounting, CountsStopAtTheirCeilingAndTheDoorPutsBrokenOnesRight) {
  GameState state = RoomZero();
  // Two below the largest value, so adding 5 would overflow, which is undefined for signed
  // integers. The count has to stop at the maximum instead.
  state.shoesMadeByRobots = std::numeric_limits<int64_t>::max() - 2;
  state.cashEarned[0] = std::numeric_limits<double>::max();
  Warehouse::Add(state, 0, 0, 5);
  EXPECT_EQ(state.shoesMadeByRobots, std::numeric_limits<int64_t>::max());
  state.shoeSpotsWarehouseAmounts[0][0] = 10;
  Sale(0, 0).Apply(state);
  EXPECT_TRUE(std::isfinite(state.cashEarned[0]));

  // The rule below breaks the promises on purpose, so checking is off while it runs. The switch is
  // shared by all runners, hence it is turned on again afterwards for the tests that follow.
  RuleRunner::SetChecking(false);
  RuleRunner rules(state);
  // Run itself puts the values right once the rule has returned: -4 sold, a play time that is not
  // a number and -1 earned each come out as 0.
  rules.Run([](GameState& s) {
    s.shoesSold = -4;
    s.timePlayed = std::nan("");
    s.cashEarned[3] = -1;
  });
  RuleRunner::SetChecking(true);
  EXPECT_EQ(state.shoesSold, 0);
  EXPECT_EQ(state.timePlayed, 0);
  EXPECT_EQ(state.cashEarned[3], 0);
  EXPECT_EQ(StatePromises::Broken(state), "");
}

}  // namespace
}  // namespace game
