#include <benchmark/benchmark.h>

#include "engine/time/Scheduler.h"

namespace {

engine::Routine Cycle(double every) {
  while (true)
    co_await engine::WaitGame{every};
}

// Many robots and spots cycling, advanced a minute of play in 60 fps frames.
void BM_SchedulerMinuteOfManyRoutines(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  int64_t resumptions = 0;
  for (auto _ : state) {
    engine::Scheduler scheduler;
    for (int i = 0; i < routines; ++i)
      scheduler.Start(Cycle(0.35 + 0.01 * (i % 97)));
    for (int frame = 1; frame <= 3600; ++frame) {
      scheduler.RunUntil(frame / 60.0, [&] { ++resumptions; });
      scheduler.ResumeFrameWaiters(nullptr);
    }
  }
  state.counters["resumptions/s"] =
      benchmark::Counter(static_cast<double>(resumptions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SchedulerMinuteOfManyRoutines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Starting and stopping routines, as a robot's shoe changes do.
void BM_SchedulerStartStop(benchmark::State& state) {
  engine::Scheduler scheduler;
  for (auto _ : state) {
    engine::RoutineHandle handle = scheduler.Start(Cycle(1));
    scheduler.Stop(handle);
  }
}
BENCHMARK(BM_SchedulerStartStop);

}  // namespace
