#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchHosts.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "game/wiring/GameRegistry.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// `wait 3600` on the headless host, an hour of play at 60 frames a second, reported as
// simulated seconds per wall second. The hour is timed on the wall clock, as a player waits
// for it: a frame waiting for the disk would show here (the minute's saves are written on the
// writer thread). Beside it, the same per second of the process's own work, the writer's
// included, which a busy disk does not slow. `room` < 0 is a new player's line.
void WaitHour(benchmark::State& state, int room) {
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  // A folder of this process's own: other runs on the machine must not share its files.
  std::string data =
      (std::filesystem::temp_directory_path() / ("solemill-bench-wait-" + std::to_string(getpid())))
          .string();
  double wallSeconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    auto host = bench::StartHost(registry, data);
    if (room >= 0) bench::MakeFullRoom(*host, room);
    host->Advance(3);  // the line starts
    auto started = std::chrono::steady_clock::now();
    double cpuStarted = CpuSeconds();
    host->Advance(3600);
    cpuSeconds += CpuSeconds() - cpuStarted;
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    wallSeconds += spent.count();
    state.SetIterationTime(spent.count());
    host.reset();
    game::GameRegistry::ResetProcessState();
  }
  state.counters["simulated s per wall s"] =
      3600.0 * static_cast<double>(state.iterations()) / wallSeconds;
  state.counters["simulated s per CPU s"] =
      3600.0 * static_cast<double>(state.iterations()) / cpuSeconds;
  std::filesystem::remove_all(data);
}

// A new player's line.
void BM_HeadlessWaitHour(benchmark::State& state) {
  WaitHour(state, -1);
}
// Room 0 with everything bought: the most robots and spots of any room.
void BM_FullRoom0WaitHour(benchmark::State& state) {
  WaitHour(state, 0);
}
// Room 2 with everything bought.
void BM_BusyRoomWaitHour(benchmark::State& state) {
  WaitHour(state, 2);
}

}  // namespace

BENCHMARK(BM_HeadlessWaitHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_FullRoom0WaitHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_BusyRoomWaitHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
