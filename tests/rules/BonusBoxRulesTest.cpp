// The bonus box's rules on a plain game state: when it may show up, what it offers, what it pays.
#include <gtest/gtest.h>

#include <limits>

#include "game/rules/balance/StatManager.h"
#include "game/rules/progression/BonusBox.h"
#include "game/rules/progression/BonusBoxReward.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {
namespace {

// Builds a game state for one room and idle level, then asks BonusBox whether the box appears, how
// large its batch is and which shoe it offers, and BonusBoxReward what that offer pays. Draws are
// passed in as plain numbers, so no result here depends on chance. InRoom sets the room before
// InitialData runs and the idle level after it, so the requested level stands whatever InitialData
// writes.
GameState InRoom(int room, int idleLvl) {
  GameState state;
  state.roomId = room;
  state.InitialData();
  state.idleLvl = idleLvl;
  return state;
}

TEST(BonusBox, NeverInTheFirstRoomBeforeTheSecondSpot) {
  GameState first = InRoom(0, 1);
  for (int draw = 0; draw < 100; ++draw)
    EXPECT_FALSE(BonusBox::ShowsUp(first, draw)) << draw;
  // Buying the second spot opens the box to draws below the cut: 49 still brings it, 50 does not.
  first.shoeSpotLevels[1] = 1;
  EXPECT_TRUE(BonusBox::ShowsUp(first, 0));
  EXPECT_TRUE(BonusBox::ShowsUp(first, 49));
  EXPECT_FALSE(BonusBox::ShowsUp(first, 50));
  // Other rooms do not wait for their second spot.
  GameState second = InRoom(1, 1);
  EXPECT_TRUE(BonusBox::ShowsUp(second, 49));
  EXPECT_FALSE(BonusBox::ShowsUp(second, 99));
}

TEST(BonusBox, TheBatchFactorByRoomAndIdleLevel) {
  struct Case {
    int room;
    int idleLvl;
    int factor;
  };
  // Rooms 0 to 3 peak at 6 and drop back to 1 one level later, each over its own levels: level 5
  // gives 6 in room 0 but 1 in room 3. The rows from room 4 on give the room's number plus one at
  // the levels tried.
  const Case cases[] = {
      {0, 1, 1},  {0, 2, 1},  {0, 3, 3},  {0, 4, 3},  {0, 5, 6},  {0, 6, 1},  {1, 6, 1},
      {1, 7, 3},  {1, 8, 6},  {1, 9, 1},  {2, 9, 1},  {2, 10, 3}, {2, 11, 3}, {2, 12, 6},
      {2, 13, 1}, {3, 13, 1}, {3, 14, 3}, {3, 15, 6}, {3, 16, 1}, {3, 5, 1},  {4, 1, 5},
      {4, 15, 5}, {5, 2, 6},  {6, 3, 7},  {7, 1, 8},  {7, 40, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BonusBox::BatchFactor(c.room, c.idleLvl), c.factor)
        << "room " << c.room << " idle level " << c.idleLvl;
  }
}

TEST(BonusBox, TheAmountsOfTheRoomsAndIdleLevels) {
  struct Case {
    int room;
    int idleLvl;
    int lowest;
    int highest;
  };
  // The range stays 20 wide while the factor grows: 40 to 59 at factor 1 becomes 330 to 349 at
  // factor 6. The batch is shifted, not stretched.
  const Case cases[] = {{0, 1, 40, 59}, {0, 5, 330, 349}, {4, 2, 130, 149}};
  for (const Case& c : cases) {
    GameState state = InRoom(c.room, c.idleLvl);
    EXPECT_EQ(BonusBox::MakeOffer(state, 1, BonusBox::baseAmount.low).amount, c.lowest);
    // The upper bound is exclusive, so the largest base draw is one below it.
    EXPECT_EQ(BonusBox::MakeOffer(state, 1, BonusBox::baseAmount.high - 1).amount, c.highest);
  }
}

TEST(BonusBox, OffersTheBestShoeUnlockedSoFar) {
  GameState state = InRoom(0, 1);
  EXPECT_EQ(BonusBox::MakeOffer(state, 1, 30).shoeId, 0);
  // The second argument is a count and shoe ids start at 0, so 12 unlocked shoes make id 11 the
  // best.
  EXPECT_EQ(BonusBox::MakeOffer(state, 12, 30).shoeId, 11);
  EXPECT_EQ(BonusBox::MakeOffer(state, Limits::shoes, 30).shoeId, Limits::shoes - 1);
}

TEST(BonusBoxReward, PaysThePlainSalePriceOfTheBatch) {
  GameState state = InRoom(5, 3);
  state.cash = 1000;
  BonusBox::Offer offer{17, 210};
  BonusBoxReward reward(offer);
  // The price takes the room and the shoe alone, so no spot's level raises the payout.
  const float value = StatManager::ShoeSellPrice(5, 17) * 210.0f;
  EXPECT_EQ(reward.Value(state), value);
  EXPECT_EQ(reward.Apply(state), value);
  EXPECT_EQ(state.cash, 1000.0f + value);
}

TEST(BonusBoxReward, CashStaysFiniteAtTheTop) {
  GameState state = InRoom(3, 15);
  state.cash = std::numeric_limits<float>::max();
  BonusBoxReward(BonusBox::Offer{28, 999}).Apply(state);
  EXPECT_EQ(state.cash, std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace game
