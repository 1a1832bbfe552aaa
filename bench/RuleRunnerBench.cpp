#include <benchmark/benchmark.h>

#include "game/rules/selling/Warehouse.h"
#include "game/rules/state/RuleRunner.h"
#include "game/state/GameState.h"

namespace {

// One shoe arriving at a spot, through the rules' door and past it: what the door adds to every
// rule (looking at the cash and the prices, holding money and counts, telling the display).
void BM_ArrivalThroughTheDoor(benchmark::State& run) {
  game::GameState state;
  state.InitialData();
  game::RuleRunner rules(state);
  int shown = 0;
  rules.SetDisplay([&shown](bool, bool) { ++shown; });
  for (auto _ : run) {
    int stock = rules.Run([](game::GameState& s) { return game::Warehouse::AddOne(s, 0, 0); });
    benchmark::DoNotOptimize(stock);
  }
  benchmark::DoNotOptimize(shown);
}

void BM_ArrivalPastTheDoor(benchmark::State& run) {
  game::GameState state;
  state.InitialData();
  for (auto _ : run) {
    int stock = game::Warehouse::AddOne(state, 0, 0);
    benchmark::DoNotOptimize(stock);
  }
}

}  // namespace

BENCHMARK(BM_ArrivalThroughTheDoor);
BENCHMARK(BM_ArrivalPastTheDoor);
