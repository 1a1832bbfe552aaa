#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchHosts.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "game/shell/GameRegistry.h"

namespace {

// `wait 3600` on the headless host, an hour of play at 60 frames a second, reported as
// simulated seconds per wall second.
void WaitHour(benchmark::State& state, bool busy) {
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  std::string data = (std::filesystem::temp_directory_path() / "solemill-bench-wait").string();
  for (auto _ : state) {
    state.PauseTiming();
    auto host = bench::StartHost(registry, data);
    if (busy) bench::MakeBusyRoom(*host);
    host->Advance(3);  // the line starts
    state.ResumeTiming();
    host->Advance(3600);
    state.PauseTiming();
    host.reset();
    game::GameRegistry::ResetProcessState();
    state.ResumeTiming();
  }
  state.counters["simulated s per wall s"] = benchmark::Counter(
      3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A new player's line.
void BM_HeadlessWaitHour(benchmark::State& state) {
  WaitHour(state, false);
}
// Room 2 with everything bought.
void BM_BusyRoomWaitHour(benchmark::State& state) {
  WaitHour(state, true);
}

}  // namespace

BENCHMARK(BM_HeadlessWaitHour)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BusyRoomWaitHour)->Unit(benchmark::kMillisecond)->Iterations(2);
