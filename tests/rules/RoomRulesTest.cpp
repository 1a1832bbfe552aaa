// The door and the move to the next room on a plain game state: no scene, no engine.
#include <gtest/gtest.h>

#include "game/rules/balance/StatManager.h"
#include "game/rules/progression/DoorPurchase.h"
#include "game/rules/progression/RoomMove.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {
namespace {

// The room is set before InitialData, so the setup is for that room, and the cash after it, so the
// setup's own starting cash cannot replace the one asked for.
GameState InRoom(int room, float cash) {
  GameState state;
  state.roomId = room;
  state.InitialData();
  state.cash = cash;
  return state;
}

TEST(DoorPurchase, EachRoomChargesItsTablePrice) {
  // One price for each of rooms 0 to 6. The loop runs to Limits::rooms - 1, so with more than
  // eight rooms it would read past this table.
  const float prices[] = {1e11f, 2e18f, 1e27f, 5e36f, 2e11f, 4e18f, 2e27f};
  for (int room = 0; room < Limits::rooms - 1; ++room) {
    SCOPED_TRACE(room);
    const float price = prices[room];
    GameState state = InRoom(room, price);
    EXPECT_EQ(DoorPurchase().Cost(state), price);
    ASSERT_TRUE(DoorPurchase().Check(state));
    // Three times the price shows whether the price or everything was taken: room 0 starts with
    // 3e11 and keeps about 2e11, while room 3 keeps nothing.
    state.cash = price * 3;
    DoorPurchase().Apply(state);
    EXPECT_TRUE(state.nextRoomUnlocked);
    // Room 3 takes everything; every other room its price.
    EXPECT_EQ(state.cash, room == 3 ? 0.0f : price * 3 - price);
  }
}

// In room 3 the cost follows the cash but never drops below the price. With 7.25e37 the cost is
// all of it; with 4.9e36 it stays at 5e36, more than the player has, and the check refuses.
TEST(DoorPurchase, RoomThreeTakesAllTheCashAboveItsPrice) {
  GameState rich = InRoom(3, 7.25e37f);
  EXPECT_EQ(DoorPurchase().Cost(rich), 7.25e37f);
  ASSERT_TRUE(DoorPurchase().Check(rich));
  DoorPurchase().Apply(rich);
  EXPECT_EQ(rich.cash, 0.0f);

  GameState poor = InRoom(3, 4.9e36f);
  EXPECT_EQ(DoorPurchase().Cost(poor), 5e36f);
  EXPECT_FALSE(DoorPurchase().Check(poor));
}

TEST(DoorPurchase, NotForSaleShortOfCashTwiceOrInTheLastRoom) {
  GameState short_ = InRoom(0, 1e11f * 0.999f);
  EXPECT_FALSE(DoorPurchase().Check(short_));
  // After paying 1e11 out of 1e12 there is still enough for a second door, so the refusal comes
  // from the door being open and not from the cash.
  GameState bought = InRoom(0, 1e12f);
  DoorPurchase().Apply(bought);
  EXPECT_FALSE(DoorPurchase().Check(bought)) << "a bought door is not sold again";
  // Close to the largest float, so a lack of cash cannot be why the last room refuses.
  GameState last = InRoom(Limits::rooms - 1, 3e38f);
  EXPECT_FALSE(DoorPurchase().Check(last));
}

// Each field is first given a value that a new room would not have, so that one left over, or one
// wrongly cleared, can be told apart. The progress, skins and hourglasses must come through
// unchanged.
TEST(RoomMove, StartsTheNextRoomFreshAndKeepsWhatThePlayerEarnedForGood) {
  GameState state = InRoom(1, 5e20f);
  state.nextRoomUnlocked = true;
  state.robotLevels[7] = 12;
  state.shoeSpotLevels[3] = 20;
  state.unlockedShoes[9] = true;
  state.shoeSpotsWarehouseAmounts[2][9] = 77;
  state.handmadeShoeAmounts[4] = 3;
  state.idleSecondsPassed = 900;
  state.handmadeLevel = 9;
  state.handmadeExp = 1234;
  state.idleLvl = 7;
  state.hourglassAmount = 3;
  state.spotSelectedSkin = 3;
  state.robotSelectedSkin = 2;

  ASSERT_TRUE(RoomMove().Check(state));
  // The returned number is the room entered, one above the room left.
  EXPECT_EQ(RoomMove().Apply(state), 2);

  EXPECT_EQ(state.roomId, 2);
  EXPECT_TRUE(state.newRoom);
  EXPECT_FALSE(state.nextRoomUnlocked);
  EXPECT_EQ(state.idleSecondsPassed, 0);
  EXPECT_EQ(state.cash, 5e20f) << "only room 4 starts the cash again";
  // The expected values come from a state set up directly in room 2, so the test holds whatever
  // InitialData gives that room. Its cash is not compared.
  GameState fresh = InRoom(2, 0);
  EXPECT_EQ(state.robotLevels, fresh.robotLevels);
  EXPECT_EQ(state.shoeSpotLevels, fresh.shoeSpotLevels);
  EXPECT_EQ(state.unlockedShoes, fresh.unlockedShoes);
  EXPECT_EQ(state.shoeSpotsWarehouseAmounts, fresh.shoeSpotsWarehouseAmounts);
  EXPECT_EQ(state.handmadeShoeAmounts, fresh.handmadeShoeAmounts);
  EXPECT_EQ(state.handmadeOrdersAmountTier[0], 2) << "the first order of the new room";
  EXPECT_EQ(state.handmadeLevel, 9);
  EXPECT_EQ(state.handmadeExp, 1234);
  EXPECT_EQ(state.idleLvl, 7);
  EXPECT_EQ(state.hourglassAmount, 3);
  EXPECT_EQ(state.spotSelectedSkin, 3);
  EXPECT_EQ(state.robotSelectedSkin, 2);
}

TEST(RoomMove, EnteringRoomFourAloneSetsTheCashToZero) {
  for (int from = 0; from < Limits::rooms - 1; ++from) {
    SCOPED_TRACE(from);
    GameState state = InRoom(from, 123456.0f);
    state.nextRoomUnlocked = true;
    RoomMove().Apply(state);
    // The reset depends on the room entered, not the one left: going from 3 to 4 empties the cash,
    // while 2 to 3 and 4 to 5 keep 123456.
    EXPECT_EQ(state.cash, from + 1 == RoomMove::cashResetRoom ? 0.0f : 123456.0f);
  }
}

TEST(RoomMove, OnlyThroughABoughtDoorAndNeverPastTheLastRoom) {
  GameState closed = InRoom(0, 0);
  EXPECT_FALSE(RoomMove().Check(closed));
  GameState last = InRoom(Limits::rooms - 1, 0);
  // The door is opened by hand so that being in the last room is the one reason left to refuse.
  last.nextRoomUnlocked = true;
  EXPECT_FALSE(RoomMove().Check(last));
}

}  // namespace
}  // namespace game
