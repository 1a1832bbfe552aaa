// The rules' one door on a plain game state: what it holds, what it tells the display, and what
// it checks.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/SeededRandom.h"
#include "game/rules/selling/Sale.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/rules/state/RuleRunner.h"
#include "game/rules/workshop/HandmadeHit.h"
#include "game/rules/workshop/HandmadeStock.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/rules/workshop/SendOrder.h"

namespace game {
namespace {

struct Shown {
  bool gain;
  bool bounce;
};

class Door : public ::testing::Test {
 protected:
  Door() {
    state.InitialData();
    rules.SetDisplay([this](bool gain, bool bounce) { shown.push_back({gain, bounce}); });
    RuleRunner::SetChecking(true);
    RuleRunner::OnBroken([this](const std::string& what) { broken.push_back(what); });
  }
  ~Door() override { RuleRunner::OnBroken(nullptr); }

  GameState state;
  RuleRunner rules{state};
  std::vector<Shown> shown;
  std::vector<std::string> broken;
};

TEST_F(Door, TheDisplayHearsOfEveryChangeOfCashOrPriceAndOfNothingElse) {
  state.cash = 1e6f;
  rules.Run([](GameState& s) { return Sale(0, 0).Apply(s); });
  rules.Run([](GameState& s) { SpotLevelUp(1).Apply(s); });
  rules.Run([](GameState& s) { s.robotLevels[1] = 1; });                        // a free level
  rules.Run([](GameState& s) { s.cash += 5; }, RuleRunner::Show::kWithBounce);  // an order paid
  rules.Run([](GameState& s) { s.handmadeActiveId = 0; });                      // no price moves
  rules.Run([](GameState& s) { s.cash = 0; }, RuleRunner::Show::kNothing);      // a room move
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[0].gain);
  EXPECT_FALSE(shown[1].gain);
  EXPECT_FALSE(shown[2].gain);
  EXPECT_TRUE(shown[3].gain && shown[3].bounce);
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST_F(Door, MoneyAndCountsComeOutWithinWhatTheGameKeeps) {
  rules.Run([](GameState& s) {
    s.cash = std::numeric_limits<float>::infinity();
    s.shoeSpotsWarehouseAmounts[0][0] = std::numeric_limits<int>::max();
    s.handmadeShoeAmounts[2] = -7;
  });
  EXPECT_EQ(state.cash, std::numeric_limits<float>::max());
  EXPECT_EQ(state.shoeSpotsWarehouseAmounts[0][0], CountLimits::ceiling);
  EXPECT_EQ(state.handmadeShoeAmounts[2], 0);
  // A rule that makes the cash infinite is at fault even though the door holds it.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0].rfind("the cash came out of a rule as inf", 0), 0u) << broken[0];
}

TEST_F(Door, ARuleThatBreaksAPromiseIsToldAndAStateSetUpBrokenIsNotItsFault) {
  int result = rules.Run([](GameState& s) {
    s.shoeSpotsWarehouseAmounts[4][25] = 3;  // stock at a spot not bought
    return 7;
  });
  EXPECT_EQ(result, 7);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_EQ(broken[0], "spot 4 is not bought but holds stock or sells a shoe");
  // Already broken before this rule: not the rule's doing.
  rules.Run([](GameState& s) { s.hourglassAmount = 1; });
  EXPECT_EQ(broken.size(), 1u);
  // Without checking nothing is looked at.
  state.shoeSpotsWarehouseAmounts[4][25] = 0;
  RuleRunner::SetChecking(false);
  rules.Run([](GameState& s) { s.handmadeOrdersAmountTier[0] = 19; });
  RuleRunner::SetChecking(true);
  EXPECT_EQ(broken.size(), 1u);
}

// The rules that added without a stop: at the ceiling they stay there, and an order past its
// chain is not sent (its size would be read past the table).
TEST(RulesAtTheirEdges, CountsStopAtTheCeilingAndAnOrderPastItsChainIsNotSent) {
  GameState state;
  state.InitialData();
  state.handmadeShoeAmounts.fill(CountLimits::ceiling);
  state.handmadeExp = CountLimits::ceiling;
  engine::SeededRandom random(1);
  HandmadeHit hit(0, 0, 0);
  hit.Apply(state, random);
  EXPECT_EQ(state.handmadeShoeAmounts[0], CountLimits::ceiling);
  EXPECT_EQ(HandmadeStock::Total(state), int64_t{CountLimits::ceiling} * Limits::shoes);

  state.totalSpotsUnlocked = CountLimits::ceiling;
  state.cash = std::numeric_limits<float>::max();
  ASSERT_TRUE(SpotLevelUp(1).Check(state));
  SpotLevelUp(1).Apply(state);
  EXPECT_EQ(state.totalSpotsUnlocked, CountLimits::ceiling);

  state.cash = std::numeric_limits<float>::max();
  ASSERT_TRUE(SendOrder(0).Check(state));
  SendOrder(0).Apply(state);
  EXPECT_EQ(state.cash, std::numeric_limits<float>::max()) << "held finite";

  for (int entry : {19, 3, -2}) {
    state.handmadeOrdersAmountTier[0] = entry;
    EXPECT_FALSE(SendOrder(0).Check(state)) << entry;
  }
  state.handmadeOrdersAmountTier[0] = 20;
  EXPECT_EQ(OrderChain::Need(state, 0), 0) << "nothing read past the table";
}

}  // namespace
}  // namespace game
