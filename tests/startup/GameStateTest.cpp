#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameHost.h"
#include "engine/Engine.h"

namespace game::testing {
namespace {

using GameState = GameHost;

TEST_F(GameState, ANewPlayerStartsInRoomZeroWithTheFirstRobotAndSpot) {
  Launch();
  SaveManager& s = State();
  EXPECT_TRUE(s.newPlayer);
  EXPECT_EQ(s.roomId, 0);
  EXPECT_EQ(s.cash, 0);
  EXPECT_EQ(s.robotLevels[0], 1);
  EXPECT_EQ(s.robotLevels[1], 0);
  EXPECT_EQ(s.robotActiveShoeId[0], 0);
  EXPECT_EQ(s.robotActiveShoeId[29], -1);
  EXPECT_EQ(s.shoeSpotLevels[0], 1);
  EXPECT_EQ(s.shoeSpotActiveShoeId[0], 0);
  EXPECT_EQ(s.shoeSpotActiveShoeId[1], -1);
  EXPECT_EQ(s.shoeSpotsWarehouseAmounts[0][0], 5);
  EXPECT_TRUE(s.unlockedShoes[0]);
  EXPECT_FALSE(s.unlockedShoes[1]);
  EXPECT_EQ(s.handmadeOrdersAmountTier[0], 0);
  EXPECT_EQ(s.handmadeOrdersAmountTier[28], -1);
  EXPECT_EQ(s.handmadeLevel, 1);
  EXPECT_EQ(s.idleLvl, 1);
  EXPECT_EQ(s.totalSpotsUnlocked, 0);
  EXPECT_EQ(s.hourglassAmount, 0);
  // The first start ever only records the time, as local ticks.
  EXPECT_EQ(s.highestDate, LocalTicks(kStart));
  EXPECT_FALSE(s.cheater);
}

TEST_F(GameState, EnteringALaterRoomResetsTheLineAndKeepsWhatCarriesOver) {
  Launch();
  SaveManager& s = State();
  s.cash = 1234;
  s.handmadeLevel = 7;
  s.idleLvl = 4;
  s.totalSpotsUnlocked = 9;
  s.robotLevels[5] = 20;
  s.shoeSpotsWarehouseAmounts[3][12] = 40;
  s.handmadeShoeAmounts[2] = 8;
  s.roomId = 3;
  s.InitialData();
  EXPECT_EQ(s.handmadeOrdersAmountTier[0], 3);
  for (int i = 1; i < SaveManager::maxShoeAmounts; ++i) {
    EXPECT_EQ(s.handmadeOrdersAmountTier[i], -1);
  }
  EXPECT_EQ(s.handmadeLevel, 7);
  EXPECT_EQ(s.idleLvl, 4);
  EXPECT_EQ(s.totalSpotsUnlocked, 9);
  EXPECT_EQ(s.cash, 1234);
  EXPECT_EQ(s.robotLevels[5], 0);
  EXPECT_EQ(s.shoeSpotsWarehouseAmounts[3][12], 0);
  EXPECT_EQ(s.shoeSpotsWarehouseAmounts[0][0], 5);
  EXPECT_EQ(s.handmadeShoeAmounts[2], 0);
  EXPECT_EQ(s.moneyPerMin, 0);
}

TEST_F(GameState, OneGameStateObjectLastsThroughSceneLoads) {
  Launch();
  SaveManager* first = SaveManager::Instance;
  first->newRoom = true;
  first->moneyPerMin = 450;
  ReloadThroughBoot();
  EXPECT_EQ(SaveManager::Instance, first);
  EXPECT_TRUE(first->newRoom);
  EXPECT_EQ(first->moneyPerMin, 450);
  // The main scene's own game-state object went away at once.
  int found = 0;
  for (engine::Scene* scene : Engine().GetScenes()) {
    for (const auto& top : scene->Root().Children()) {
      if (top->GetBehaviour<SaveManager>()) ++found;
    }
  }
  EXPECT_EQ(found, 1);
}

TEST_F(GameState, AResumeBeforeAnySaveChangesNothing) {
  Launch();
  host_->Advance(10);
  host_->Clock().Shift(int64_t{600} * engine::kTicksPerSecond);
  Engine().SetPaused(false);
  EXPECT_EQ(State().idleSecondsPassed, 0);
  EXPECT_FALSE(State().afterPause);
}

TEST_F(GameState, TheTimeAwayIsMeasuredInWholeLocalSeconds) {
  Launch();
  Engine().SetPaused(true);
  EXPECT_TRUE(State().afterPause);
  EXPECT_EQ(State().lastDate.substr(0, 1), "-");
  host_->Clock().Shift(int64_t{75} * engine::kTicksPerSecond + 9'999'999);
  Engine().SetPaused(false);
  EXPECT_EQ(State().idleSecondsPassed, 75);
  // Both moments are read with the zone of now: a fixed zone change does not shift the result.
  Engine().SetPaused(true);
  host_->Clock().Shift(int64_t{7200} * engine::kTicksPerSecond);
  host_->SetUtcOffset(0);
  Engine().SetPaused(false);
  EXPECT_EQ(State().idleSecondsPassed, 7200);
  // A clock set back gives a negative time away.
  Engine().SetPaused(true);
  host_->Clock().Shift(-int64_t{50} * engine::kTicksPerSecond);
  Engine().SetPaused(false);
  EXPECT_EQ(State().idleSecondsPassed, -50);
}

TEST_F(GameState, ADaylightSavingChangeWhileAwayShiftsTheTimeAway) {
  // The machine's own zone rules: Berlin moves from +1 to +2 at 01:00 UTC on 29 March 2026.
  const char* oldZone = std::getenv("TZ");
  std::string saved = oldZone ? oldZone : "";
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  Launch();
  host_->SetUtcOffset(std::nullopt);
  host_->Clock().SetLocal(LocalTicks("2026-03-29T01:30:00"));  // 00:30 UTC
  Engine().SetPaused(true);
  host_->Clock().Shift(int64_t{7200} * engine::kTicksPerSecond);  // 04:30 local, 02:30 UTC
  Engine().SetPaused(false);
  // Two hours went by; the local clock moved on three, and the time away is read from it.
  EXPECT_EQ(State().idleSecondsPassed, 3 * 3600);
  if (oldZone) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

TEST_F(GameState, TheClockGuardCatchesAClockSetBackAndNeverForgets) {
  Launch();
  int64_t first = State().highestDate;
  constexpr int64_t kDay = int64_t{86400} * engine::kTicksPerSecond;
  // Saved, then the clock goes back a day, before the latest start in any zone.
  Engine().SetPaused(true);
  Engine().SetPaused(false);
  host_->Clock().Shift(-kDay);
  ReloadThroughBoot();
  EXPECT_TRUE(State().cheater);
  EXPECT_EQ(State().highestDate, first);
  // A correct clock later keeps the mark and raises the high-water mark.
  host_->Clock().Shift(2 * kDay);
  ReloadThroughBoot();
  EXPECT_TRUE(State().cheater);
  EXPECT_EQ(State().highestDate, first + kDay);
}

TEST_F(GameState, AMoveToAnEarlierZoneIsNoClockSetBack) {
  // Flying west: the local clock reads an hour earlier, but time went on.
  Launch();
  Engine().SetPaused(true);
  Engine().SetPaused(false);
  int64_t first = State().highestDate;
  host_->SetUtcOffset(-3600);
  ReloadThroughBoot();
  EXPECT_FALSE(State().cheater);
  EXPECT_EQ(State().highestDate, first);
}

}  // namespace
}  // namespace game::testing
