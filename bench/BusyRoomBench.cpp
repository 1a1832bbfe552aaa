/*
 * Measures how fast the headless game simulates an hour in a fully bought room. Each iteration
 * builds its own host and tears it down with the timer paused, so only the long Advance is
 * counted.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchHosts.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "game/shell/GameRegistry.h"

namespace {

std::unique_ptr<engine::HeadlessHost> BusyRoom(const engine::BehaviourRegistry& registry,
                                               const std::string& data) {
  auto host = bench::StartHost(registry, data);
  bench::MakeBusyRoom(*host);
  // Three seconds run here, outside the timed part.
  host->Advance(3);
  return host;
}

// `wait 3600` in the busy room: simulated seconds per wall second.
void BM_BusyRoomWaitHour(benchmark::State& state) {
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  std::string data = (std::filesystem::temp_directory_path() / "solemill-bench-busy").string();
  for (auto _ : state) {
    state.PauseTiming();
    auto host = BusyRoom(registry, data);
    state.ResumeTiming();
    host->Advance(3600);
    state.PauseTiming();
    // The host goes before the process-wide state is reset, so no live game sees the reset.
    host.reset();
    game::GameRegistry::ResetProcessState();
    state.ResumeTiming();
  }
  // Two iterations make 7200 simulated seconds; over 10 measured seconds the rate is 720.
  state.counters["simulated s per wall s"] = benchmark::Counter(
      3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyRoomWaitHour)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
