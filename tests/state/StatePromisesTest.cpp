/*
 * Damages known games and checks which broken rule is reported, what the player is told and what
 * game the repair leaves. StatePromises::Broken gives the reason as text, empty when the rules
 * hold; Repair changes the record in place and returns a list of fixes, which Told joins into one
 * text. Records are compared whole through SaveText, so a stray change elsewhere in the save shows
 * too. The large table starts from Base, which has to keep the rules itself, and sets the repaired
 * copy against one put right by the row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/controllers/common/SaveManager.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/LastDate.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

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
  // The cast to a reference assigns into the GameData part of state and leaves what the derived
  // class adds alone. A cast to a plain GameData would assign to a temporary copy and change
  // nothing.
  static_cast<GameData&>(state) = saved;
  EXPECT_EQ(SaveText(state), SaveText(saved));

  EXPECT_EQ(state.idleSecondsPassed, 11);
  EXPECT_TRUE(state.afterPause);
  EXPECT_EQ(state.moneyPerMin, 2.5f);
  EXPECT_TRUE(state.newRoom);
  EXPECT_EQ(state.spotSkinBonusTotal, 7);
  EXPECT_EQ(state.robotSkinBonusTotal, 8);
}

TEST(StatePromises, EveryRepairedSampleKeepsThemAndAKeptOneNeedsNoRepair) {
  GameState fresh;
  fresh.InitialData();
  EXPECT_EQ(StatePromises::Broken(fresh), "") << "a new player";
  for (const samples::Named& sample : samples::All()) {
    GameData data = sample.data;
    StatePromises::Repair(data);
    EXPECT_EQ(StatePromises::Broken(data), "") << sample.name;
    // The second repair works on a copy, so its result can be held against the once repaired game.
    // The empty list shows that no fix was reported, and the equal text that nothing was changed
    // without a report.
    GameData again = data;
    EXPECT_TRUE(StatePromises::Repair(again).empty()) << sample.name;
    EXPECT_EQ(SaveText(again), SaveText(data)) << sample.name;
  }
}

// A game well into room 6 (robots 0 to 21 in five tiers, spots 0 to 4, all bought) with two
// open orders; each case damages it, and the repair must give back exactly this game with only
// the damaged value put right.
GameData Base() {
  GameData data = samples::Playable(samples::LateGame());
  data.handmadeOrdersAmountTier[0] = 6;   // shoe 0's first order (tier 0 + room 6)
  data.handmadeOrdersAmountTier[12] = 9;  // shoe 12's second order (tier 2 + room 6, + 1)
  data.robotActiveShoeId[7] = 11;         // robot 7 (tier 2) makes shoe 11
  return data;
}

// Spot 4 and its tier's robots 16 to 21 not bought yet.
void LockTheLastTier(GameData& data) {
  // The robots are locked together with the spot: a spot at level 0 whose robots are bought breaks
  // a rule of its own, and the repair would buy the spot again at level 1.
  for (int robot = 16; robot <= 21; ++robot) {
    data.robotLevels[robot] = 0;
    data.robotActiveShoeId[robot] = -1;
  }
  data.shoeSpotLevels[4] = 0;
  data.shoeSpotActiveShoeId[4] = -1;
}

TEST(StatePromises, WhatBreaksAPromiseIsPutRightToTheNearestGameAndNothingElseChanges) {
  struct Case {
    const char* damage;
    std::function<void(GameData&)> apply;
    // How the reason begins, and what the player reads.
    const char* reason;
    const char* told;
    // The base as the repair must leave it.
    std::function<void(GameData&)> putRight;
  };
  // NaN fails every ordered comparison, so a check for cash below 0 or above the largest float
  // would let it pass. The rows expect NaN to become 0 and infinity the largest float.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Many numbers go to the nearest allowed value, such as experience 900000 to 9999, one short of
  // the 10000 that brings level 15. An empty putRight means the base already holds the repaired
  // value. Order entry 19 is inside the table's -1 to 19 but outside its chain of 6 to 8, while 20
  // is outside the table; both end as -1.
  const Case cases[] = {
      {"stock at a spot not bought",
       [](GameData& d) {
         LockTheLastTier(d);
         d.shoeSpotsWarehouseAmounts[4][25] = 12;
         d.shoeSpotActiveShoeId[4] = 25;
       },
       "spot 4 is not bought but holds stock", "stock at spots not bought yet (removed)",
       [](GameData& d) {
         LockTheLastTier(d);
         // The whole row is emptied, since the base may hold stock of other shoes at this spot
         // besides the 12 pairs added above.
         d.shoeSpotsWarehouseAmounts[4].fill(0);
       }},
      {"a spot's level lost while its robots are bought",
       [](GameData& d) { d.shoeSpotLevels[2] = 0; },
       "shoeSpotLevels[2] is 0, though robots of its tier are bought",
       "spots whose robots were bought (bought again)",
       [](GameData& d) { d.shoeSpotLevels[2] = 1; }},
      {"an order entry past its chain", [](GameData& d) { d.handmadeOrdersAmountTier[0] = 19; },
       "handmadeOrdersAmounts[0] is 19, outside the chain of 6 to 8",
       "orders outside their chains (those chains ended)",
       [](GameData& d) { d.handmadeOrdersAmountTier[0] = -1; }},
      {"an order entry past the table", [](GameData& d) { d.handmadeOrdersAmountTier[12] = 20; },
       "handmadeOrdersAmounts[12] is 20, outside -1 to 19",
       "orders outside their chains (those chains ended)",
       [](GameData& d) { d.handmadeOrdersAmountTier[12] = -1; }},
      {"a spot skin that names none", [](GameData& d) { d.spotSelectedSkin = 7; },
       "spotSelectedSkin is 7", "the spot skin (back to Default)",
       [](GameData& d) { d.spotSelectedSkin = 0; }},
      {"a robot skin below the first", [](GameData& d) { d.robotSelectedSkin = -3; },
       "robotSelectedSkin is -3", "the robot skin (back to Default)",
       [](GameData& d) { d.robotSelectedSkin = 0; }},
      {"an idle level above the spots bought", [](GameData& d) { d.idleLvl = 90; },
       "idleLvl is 90, above the 55", "the idle level (lowered to the spots bought)",
       [](GameData& d) { d.idleLvl = 55; }},
      {"handmade stock near the int's end",
       [](GameData& d) { d.handmadeShoeAmounts[3] = kMaxInt - 10; },
       "handmadeShoeAmounts[3] is 2147483637, outside 0 to 2000000000",
       "the handmade shoes in store",
       [](GameData& d) { d.handmadeShoeAmounts[3] = CountLimits::ceiling; }},
      {"spots bought near the int's end", [](GameData& d) { d.totalSpotsUnlocked = kMaxInt; },
       "totalSpotsUnlocked is 2147483647", "the count of spots bought",
       [](GameData& d) { d.totalSpotsUnlocked = CountLimits::ceiling; }},
      {"negative stock", [](GameData& d) { d.shoeSpotsWarehouseAmounts[3][20] = -1; },
       "shoeSpotsWarehouseAmounts[3][20] is -1", "the stock at the spots",
       [](GameData& d) { d.shoeSpotsWarehouseAmounts[3][20] = 0; }},
      {"the latest start before year 1",
       [](GameData& d) { d.highestDate = std::numeric_limits<int64_t>::min(); },
       "highestDate is -9223372036854775808", "the date of the latest start",
       [](GameData& d) { d.highestDate = 0; }},
      {"the latest start past year 9999",
       [](GameData& d) { d.highestDate = std::numeric_limits<int64_t>::max(); },
       "highestDate is 9223372036854775807", "the date of the latest start",
       [](GameData& d) { d.highestDate = LastDate::kMaxTicks; }},
      {"infinite cash", [inf](GameData& d) { d.cash = inf; }, "cash is inf", "the cash",
       [](GameData& d) { d.cash = std::numeric_limits<float>::max(); }},
      {"cash not a number", [nan](GameData& d) { d.cash = nan; }, "cash is nan", "the cash",
       [](GameData& d) { d.cash = 0; }},
      {"negative cash", [](GameData& d) { d.cash = -1234.5f; }, "cash is -1234.5", "the cash",
       [](GameData& d) { d.cash = 0; }},
      // The nearest room, and the rest of the game as that room holds it.
      {"a room past the last", [](GameData& d) { d.roomId = 8; }, "roomId is 8, outside 0 to 7",
       "the room",
       [](GameData& d) {
         d.roomId = 7;
         // The robot line, for one, depends on the room, so a move to room 7 can change more than
         // roomId. The expected game goes through the same repair from a valid room number, and
         // the row checks that 8 and 7 lead to the same game.
         StatePromises::Repair(d);
       }},
      {"a robot level past the top", [](GameData& d) { d.robotLevels[4] = 31; },
       "robotLevels[4] is 31, outside 0 to 30", "robot levels",
       [](GameData& d) { d.robotLevels[4] = 30; }},
      {"a robot past the room's line", [](GameData& d) { d.robotLevels[25] = 3; },
       "robot 25 is past the 22 robots of room 6", "robots and spots the room does not have",
       [](GameData&) {}},
      {"a robot making another tier's shoe", [](GameData& d) { d.robotActiveShoeId[7] = 3; },
       "robotActiveShoeId[7] is 3, outside the robot's tier", "the shoes robots make",
       [](GameData& d) { d.robotActiveShoeId[7] = -1; }},
      {"a robot making a shoe not printed", [](GameData& d) { d.robotActiveShoeId[21] = 26; },
       "robotActiveShoeId[21] is 26, not printed yet", "the shoes robots make", [](GameData&) {}},
      {"a spot selling another spot's shoe", [](GameData& d) { d.shoeSpotActiveShoeId[1] = 20; },
       "shoeSpotActiveShoeId[1] is 20, a shoe the spot does not sell", "the shoes spots sell",
       [](GameData& d) { d.shoeSpotActiveShoeId[1] = -1; }},
      {"stock of another spot's shoe", [](GameData& d) { d.shoeSpotsWarehouseAmounts[0][9] = 4; },
       "shoeSpotsWarehouseAmounts[0][9] is 4, a shoe the spot does not sell",
       "stock of shoes a spot does not sell (removed)", [](GameData&) {}},
      {"experience past the next level", [](GameData& d) { d.handmadeExp = 900000; },
       "handmadeExp is 900000, though level 15 comes at 10000", "the handmade experience",
       [](GameData& d) { d.handmadeExp = 9999; }},
      {"a handmade shoe not printed", [](GameData& d) { d.handmadeActiveId = 25; },
       "handmadeActiveId is 25, not printed yet", "the shoe made by hand",
       [](GameData& d) { d.handmadeActiveId = 0; }},
      {"the first blueprint lost", [](GameData& d) { d.unlockedShoes[0] = false; },
       "unlockedShoes[0] is false", "the first shoe's blueprint", [](GameData&) {}},
      {"a door bought in the last room",
       [](GameData& d) {
         d.roomId = 7;
         // Settles the move to room 7 first, so that the open door is the broken rule left to
         // report.
         StatePromises::Repair(d);
         d.nextRoomUnlocked = true;
       },
       "nextRoomUnlocked is true in the last room", "the door of the last room",
       [](GameData& d) {
         d.roomId = 7;
         StatePromises::Repair(d);
       }},
      {"fewer spots bought than the room shows", [](GameData& d) { d.totalSpotsUnlocked = 2; },
       "totalSpotsUnlocked is 2, fewer than the 4 spots bought in this room",
       "the count of spots bought",
       [](GameData& d) {
         d.totalSpotsUnlocked = 4;
         // The idle level may not exceed the count of spots bought, so it comes down with it. The
         // count has to be raised from 2 to 4 first; an idle level lowered before that would end
         // at 2.
         d.idleLvl = 4;
       }},
      {"the last save's date not a date", [](GameData& d) { d.lastDate = "soon"; },
       "lastDate \"soon\" is not a saved date", "the date of the last save",
       [](GameData& d) { d.lastDate.clear(); }},
  };
  const GameData base = Base();
  // A base that broke a rule could put its own reason and fixes ahead of the damage, so the test
  // stops here.
  ASSERT_EQ(StatePromises::Broken(base), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    GameData data = base;
    c.apply(data);
    // Searching backwards from position 0 can match at the start of the text alone, which makes
    // this a prefix test.
    EXPECT_EQ(StatePromises::Broken(data).rfind(c.reason, 0), 0u) << StatePromises::Broken(data);
    std::vector<StatePromises::Fix> fixes = StatePromises::Repair(data);
    // Calling front on an empty vector is undefined, so the test ends here if nothing was
    // repaired, and the remaining rows are not run.
    ASSERT_FALSE(fixes.empty());
    // One damage can need several fixes, as a lowered spot count also lowers the idle level; the
    // first has to name the damage itself.
    EXPECT_EQ(fixes.front().told, c.told);
    GameData expected = base;
    c.putRight(expected);
    EXPECT_EQ(SaveText(data), SaveText(expected));
    EXPECT_EQ(StatePromises::Broken(data), "");
  }
}

TEST(StatePromises, ThePlayerReadsEachKindOfRepairOnce) {
  GameData data = Base();
  data.spotSelectedSkin = 9;
  data.robotSelectedSkin = 9;
  data.handmadeOrdersAmountTier[0] = 19;
  // Both order entries yield the same told text, which must appear once, while the two skins have
  // texts of their own.
  data.handmadeOrdersAmountTier[12] = 19;
  EXPECT_EQ(StatePromises::Told(StatePromises::Repair(data)),
            "the spot skin (back to Default); the robot skin (back to Default); orders outside "
            "their chains (those chains ended)");
  EXPECT_EQ(StatePromises::Told({}), "");
}

TEST(StatePromises, TheUnsavedValuesHaveTheirPromisesToo) {
  GameState state;
  state.InitialData();
  state.moneyPerMin = std::numeric_limits<float>::infinity();
  EXPECT_EQ(StatePromises::Broken(state).rfind("moneyPerMin is inf", 0), 0u);
  // A value is put back in range before the next is damaged, since the full text compared below
  // must hold the next reason alone.
  state.moneyPerMin = 0;
  state.spotSkinBonusTotal = 1101;
  EXPECT_EQ(StatePromises::Broken(state), "spotSkinBonusTotal is 1101, outside 0 to 1100");
  // 1100 is the highest total allowed, so this also checks that the limit itself passes: the next
  // text names the robot total.
  state.spotSkinBonusTotal = 1100;
  state.robotSkinBonusTotal = -1;
  EXPECT_EQ(StatePromises::Broken(state), "robotSkinBonusTotal is -1, outside 0 to 350");
}

}  // namespace
}  // namespace game
