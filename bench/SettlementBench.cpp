// One settlement of time away for a fully bought room: every robot of the room at level 30
// making its tier's dearest shoe, every spot at level 50 holding stock of every shoe id of its
// range, so each spot sells its way through all of them. The work does not depend on how long
// the player was away (30 days here, and the largest time away for comparison).
#include <benchmark/benchmark.h>

#include <limits>

#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/state/GameState.h"

namespace {

game::GameState FullyBoughtRoom(int room, int secondsAway) {
  game::GameState state;
  state.roomId = room;
  state.InitialData();
  state.unlockedShoes.fill(true);
  state.idleLvl = 40;
  state.totalSpotsUnlocked = 40;
  state.robotSkinBonusTotal = 100;
  for (int robot = 0; robot < game::OfflineSettlement::RobotCount(state); ++robot) {
    int tier = game::StatManager::RobotTierOfRobot(room, robot);
    state.robotLevels[robot] = game::Limits::robotMaxLevel;
    state.robotActiveShoeId[robot] = game::StatManager::shoeTiers[room][tier];
  }
  int first = 0;
  for (int spot = 0; spot < game::OfflineSettlement::SpotCount(state); ++spot) {
    int last = game::StatManager::shoeTiers[room][spot];
    state.shoeSpotLevels[spot] = game::Limits::spotMaxLevel;
    state.shoeSpotActiveShoeId[spot] = last;
    for (int shoe = first; shoe <= last; ++shoe)
      state.shoeSpotsWarehouseAmounts[spot][shoe] = 1000;
    first = last + 1;
  }
  state.idleSecondsPassed = secondsAway;
  return state;
}

void Settle(benchmark::State& run, int secondsAway) {
  const game::GameState room = FullyBoughtRoom(static_cast<int>(run.range(0)), secondsAway);
  for (auto _ : run) {
    // A fresh copy each time (a few kilobytes), so every settlement has the same stock to sell.
    game::GameState state = room;
    game::OfflineEarnings earnings;
    game::OfflineSettlement::Settle(state, earnings, game::OfflineSettlement::Away::kOnReturn);
    benchmark::DoNotOptimize(state.cash);
    benchmark::DoNotOptimize(earnings.idleCash);
  }
}

void BM_SettleFullRoomAway30Days(benchmark::State& run) {
  Settle(run, 30 * 24 * 3600);
}

void BM_SettleFullRoomAwayLongest(benchmark::State& run) {
  Settle(run, std::numeric_limits<int>::max());
}

// Rooms 0 to 3 (4 to 7 repeat their layouts): room 0 has the most spots, room 2 the most robots.
BENCHMARK(BM_SettleFullRoomAway30Days)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettleFullRoomAwayLongest)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
