/*
 * Copies an extreme saved record into a SaveManager and back and compares the two records as text,
 * while six fields outside the saved record must keep the values set beforehand.
 */
#include <gtest/gtest.h>

#include "game/state/GameDataMapping.h"
#include "game/state/SaveManager.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

TEST(GameDataMapping, EverySavedFieldTravelsAndUnsavedOnesStayPut) {
  SaveManager state;
  state.idleSecondsPassed = 11;
  state.afterPause = true;
  state.moneyPerMin = 2.5f;
  state.newRoom = true;
  state.spotSkinBonusTotal = 7;
  state.robotSkinBonusTotal = 8;

  // Every member differs from its default here, so a field left out shows.
  const GameData saved = samples::HighExtremes();
  GameDataMapping::ToState(saved, state);
  EXPECT_EQ(state.handmadeOrdersAmountTier, saved.handmadeOrdersAmounts);
  // Text is compared because the sample's cash is a NaN, which == finds unequal even to itself.
  EXPECT_EQ(SaveText(GameDataMapping::FromState(state)), SaveText(saved));

  EXPECT_EQ(state.idleSecondsPassed, 11);
  EXPECT_TRUE(state.afterPause);
  EXPECT_EQ(state.moneyPerMin, 2.5f);
  EXPECT_TRUE(state.newRoom);
  EXPECT_EQ(state.spotSkinBonusTotal, 7);
  EXPECT_EQ(state.robotSkinBonusTotal, 8);
}

}  // namespace
}  // namespace game
