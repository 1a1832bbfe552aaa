// The first game's guide on a plain game state: the hand points at the first step not yet done
// that the player can do now, and at nothing while none can be done.
#include <gtest/gtest.h>

#include "game/rules/guidance/FirstSteps.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/state/GameState.h"

namespace game {
namespace {

using Step = FirstSteps::Step;

GameState NewGame() {
  GameState state;
  state.InitialData();
  state.newPlayer = true;
  return state;
}

TEST(FirstSteps, EachStepShowsOnlyWhileItCanBeDone) {
  const int orderSize = OrderChain::Need(NewGame(), 0);
  ASSERT_GT(orderSize, 0);
  const struct {
    const char* what;
    float cash;
    int robot0;
    int spot0;
    int stock0;
    Step expected;
  } cases[] = {
      {"no cash: only Mirra can be pressed", 0, 1, 1, 0, Step::kMirra},
      {"robot 0's level paid for", 80, 1, 1, 0, Step::kRobotLevel},
      {"79 does not pay for it", 79, 1, 1, 0, Step::kMirra},
      {"robot done, spot 0's level paid for", 240, 2, 1, 0, Step::kSpotLevel},
      {"robot done, the spot not yet paid for", 239, 2, 1, 0, Step::kMirra},
      {"enough shoes for the first order", 0, 2, 2, orderSize, Step::kOrder},
      {"one shoe short of it", 0, 2, 2, orderSize - 1, Step::kMirra},
      {"the first print paid for", 1050, 2, 2, 0, Step::kPrinter},
      {"1049 does not print", 1049, 2, 2, 0, Step::kMirra},
      {"the quick purchase before the order", 80, 1, 2, orderSize, Step::kRobotLevel},
      {"the first print before everything", 1050, 1, 1, orderSize, Step::kPrinter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState state = NewGame();
    state.cash = c.cash;
    state.robotLevels[0] = c.robot0;
    state.shoeSpotLevels[0] = c.spot0;
    state.handmadeShoeAmounts[0] = c.stock0;
    EXPECT_EQ(FirstSteps::Current(state), c.expected);
  }
}

TEST(FirstSteps, DoneStepsAndOtherRoomsShowNothing) {
  GameState state = NewGame();
  state.robotLevels[0] = 2;
  state.shoeSpotLevels[0] = 2;
  // The first order went out: Mirra and the order are behind the player.
  state.handmadeOrdersAmountTier[0] = OrderChain::Base(0, 0) + 1;
  state.cash = 1049;
  EXPECT_EQ(FirstSteps::Current(state), Step::kNone) << "nothing left that the cash pays";
  state.cash = 5000;
  EXPECT_EQ(FirstSteps::Current(state), Step::kPrinter);
  state.unlockedShoes[1] = true;
  EXPECT_EQ(FirstSteps::Current(state), Step::kNone) << "the guide ends with the first print";

  GameState later = NewGame();
  later.roomId = 1;
  later.InitialData();
  later.cash = 1e12f;
  EXPECT_EQ(FirstSteps::Current(later), Step::kNone) << "only a first game in room 0";
}

}  // namespace
}  // namespace game
