/*
 * Tests sending a shoe's open order: Check needs an order and enough shoes, and Apply takes the
 * shoes, pays the cash and moves the order to its next tier.
 */
#include "game/rules/workshop/SendOrder.h"

#include <gtest/gtest.h>

#include "game/rules/balance/StatManager.h"
#include "game/rules/workshop/OrderChain.h"
#include "tests/workshop/NewGame.h"

namespace {

TEST(SendOrderTest, ExactlyEnoughShoesEmptyTheStockAndPayTwiceTheirPrice) {
  game::GameState state = NewGame();
  state.cash = 100;
  state.handmadeShoeAmounts[0] = 10;
  game::SendOrder send(0);
  ASSERT_TRUE(send.Check(state));
  const float price = game::StatManager::ShoeSellPrice(0, 0);
  EXPECT_FLOAT_EQ(send.Reward(state, 10), price * 20);
  // Ten shoes at twice their price make price * 20; Apply returns the same sum it adds to the
  // cash.
  EXPECT_FLOAT_EQ(send.Apply(state), price * 20);
  EXPECT_FLOAT_EQ(state.cash, 100 + price * 20);
  EXPECT_EQ(state.handmadeShoeAmounts[0], 0);
  EXPECT_EQ(state.handmadeOrdersAmountTier[0], 1);
}

TEST(SendOrderTest, OneShoeShortOrNoOrderSendsNothing) {
  game::GameState state = NewGame();
  state.handmadeShoeAmounts[0] = 9;
  EXPECT_FALSE(game::SendOrder(0).Check(state));
  // Plenty of stock doesn't help, as shoe 3 has no order.
  state.handmadeShoeAmounts[3] = 500;
  EXPECT_FALSE(game::SendOrder(3).Check(state));
}

TEST(SendOrderTest, LeftoverShoesStayInTheWarehouse) {
  game::GameState state = NewGame(2);
  state.handmadeShoeAmounts[0] = 45;
  ASSERT_EQ(game::OrderChain::Need(state, 0), 40);
  game::SendOrder(0).Apply(state);
  EXPECT_EQ(state.handmadeShoeAmounts[0], 5);
  // Only 40 of the 45 are taken, and tier 2 becomes 3, which asks for 60.
  EXPECT_EQ(game::OrderChain::Need(state, 0), 60);
}

}  // namespace
