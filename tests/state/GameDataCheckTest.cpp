/*
 * Checks that a SaveManager holds the saved record as its GameData part, and that
 * GameDataCheck::Problem gives an empty string for a game that could have been saved, or else text
 * starting with the member and its value. Good input is the samples brought into range; bad input
 * is a late game with one case's damage applied.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/state/SaveManager.h"
#include "game/state/savefile/GameDataCheck.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

TEST(GameState, HoldsTheSavedRecordItselfAndKeepsTheUnsavedFieldsApart) {
  SaveManager state;
  state.idleSecondsPassed = 11;
  state.afterPause = true;
  state.moneyPerMin = 2.5f;
  state.newRoom = true;
  state.spotSkinBonusTotal = 7;
  state.robotSkinBonusTotal = 8;

  // Every member differs from its default here, so a field left out shows.
  const GameData saved = samples::HighExtremes();
  // Assigning through the GameData reference replaces that part alone; the six fields set above
  // lie outside it and must keep their values.
  static_cast<GameData&>(state) = saved;
  EXPECT_EQ(SaveText(state), SaveText(saved));

  EXPECT_EQ(state.idleSecondsPassed, 11);
  EXPECT_TRUE(state.afterPause);
  EXPECT_EQ(state.moneyPerMin, 2.5f);
  EXPECT_TRUE(state.newRoom);
  EXPECT_EQ(state.spotSkinBonusTotal, 7);
  EXPECT_EQ(state.robotSkinBonusTotal, 8);
}

TEST(GameDataCheck, EveryPlayableSampleIsAGameTheGameCanHold) {
  // Some samples hold NaN cash or the extremes of int, so each is brought into range first.
  for (const samples::Named& sample : samples::All()) {
    EXPECT_EQ(GameDataCheck::Problem(samples::Playable(sample.data)), "") << sample.name;
  }
}

TEST(GameDataCheck, ValuesNoGameWritesAreDamageNamingTheMember) {
  struct Case {
    const char* damage;
    std::function<void(GameData&)> apply;
    const char* problem;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The upper limits are tested with the first value past them, such as room 8 for 0 to 7 and
  // robot level 31 for 0 to 30.
  const Case cases[] = {
      {"cash not a number", [&](GameData& d) { d.cash = nan; }, "cash is nan"},
      {"infinite cash", [&](GameData& d) { d.cash = inf; }, "cash is inf"},
      {"negative cash", [](GameData& d) { d.cash = -1234.5f; }, "cash is -1234.5"},
      {"negative stock", [](GameData& d) { d.shoeSpotsWarehouseAmounts[3][7] = -1; },
       "shoeSpotsWarehouseAmounts[3][7] is -1"},
      {"negative handmade stock", [](GameData& d) { d.handmadeShoeAmounts[2] = -5; },
       "handmadeShoeAmounts[2] is -5"},
      {"negative experience", [](GameData& d) { d.handmadeExp = -1; }, "handmadeExp is -1"},
      {"negative idle level", [](GameData& d) { d.idleLvl = -2; }, "idleLvl is -2"},
      {"negative hourglasses", [](GameData& d) { d.hourglassAmount = -1; },
       "hourglassAmount is -1"},
      {"negative spots bought", [](GameData& d) { d.totalSpotsUnlocked = -1; },
       "totalSpotsUnlocked is -1"},
      {"idle level above the spots bought",
       [](GameData& d) {
         // The damage is in the pair: 3 spots allow idle level 3 at most, so 4 is one too many.
         d.totalSpotsUnlocked = 3;
         d.idleLvl = 4;
       },
       "idleLvl is 4, above the 3 that 3 spots bought allow"},
      {"room past the last", [](GameData& d) { d.roomId = 8; }, "roomId is 8, outside 0 to 7"},
      {"robot level past the top", [](GameData& d) { d.robotLevels[4] = 31; },
       "robotLevels[4] is 31, outside 0 to 30"},
      {"spot shoe past the last", [](GameData& d) { d.shoeSpotActiveShoeId[1] = 29; },
       "shoeSpotActiveShoeId[1] is 29"},
      {"order size past the table", [](GameData& d) { d.handmadeOrdersAmountTier[0] = 20; },
       "handmadeOrdersAmounts[0] is 20"},
      {"skin past the last", [](GameData& d) { d.robotSelectedSkin = 4; },
       "robotSelectedSkin is 4"},
  };
  for (const Case& c : cases) {
    // A new late game for each case keeps one case's damage out of the next.
    GameData data = samples::LateGame();
    c.apply(data);
    std::string problem = GameDataCheck::Problem(data);
    // rfind from position 0 can match only at the start, so the text may go on after the value,
    // but must begin with the expected member.
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.damage << ": " << problem;
  }
  // The first idle level needs no spot bought.
  GameData fresh = samples::NewPlayer();
  fresh.totalSpotsUnlocked = 0;
  fresh.idleLvl = 1;
  EXPECT_EQ(GameDataCheck::Problem(fresh), "");
}

}  // namespace
}  // namespace game
