// What a player feels, frame by frame, with every frame drawn and shown: a scripted
// play-through, windows opening and closing, a room change, and the busy room on the
// accelerated renderer. The window benchmarks need a display (under Xvfb SDL draws with Mesa's
// software GL, which is fine for counting); without one they are skipped.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

#include "DrawnPlay.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

bool StartBusy(benchmark::State& state, bench::DrawnPlay& play, bool window) {
  std::string error;
  if (!play.Start(window, kWidth, kHeight, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  bench::MakeBusyRoom(play.Host());
  return true;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Largest(const std::vector<bench::FrameRecord>& frames) {
  double largest = 0;
  for (const auto& frame : frames)
    largest = std::max(largest, frame.ms);
  return largest;
}

void ReportFrames(benchmark::State& state, const std::vector<bench::FrameRecord>& frames) {
  std::vector<double> ms;
  for (const auto& frame : frames)
    ms.push_back(frame.ms);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = bench::Percentile(ms, 0.50);
  state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
  state.counters["max_ms"] = Largest(frames);
}

// The frames over 8 ms, each with the script line that ran it.
void WriteLog(const std::string& name, const std::vector<bench::FrameRecord>& frames) {
  const char* folder = std::getenv("SOLEMILL_FRAME_LOG");
  if (!folder || !*folder) return;
  std::ofstream log(std::string(folder) + "/" + name + ".log");
  log << "frame\tms\tdraw_ms\tcpu_ms\tdraws\tgl_draws\tuploads\tupload_bytes\tduring\n";
  for (size_t i = 0; i < frames.size(); ++i) {
    const bench::FrameRecord& f = frames[i];
    if (f.ms <= 8) continue;
    log << i << '\t' << f.ms << '\t' << f.drawMs << '\t' << f.cpuMs << '\t' << f.draws << '\t'
        << f.batches << '\t' << f.uploads << '\t' << f.uploadBytes << '\t' << f.during << '\n';
  }
}

// bench/play-through.script in room 2 with everything bought: the count of frames over 8 and
// over 16 ms, and with SOLEMILL_FRAME_LOG=DIR a log of each of them.
void BM_PlayThrough(benchmark::State& state) {
  bool window = state.range(0) != 0;
  for (auto _ : state) {
    bench::DrawnPlay play;
    if (!StartBusy(state, play, window)) return;
    play.Record(true);
    play.RunScript(std::string(SOLEMILL_SOURCE_DIR) + "/bench/play-through.script");
    const auto& frames = play.Frames();
    int over8 = 0;
    int over16 = 0;
    for (const auto& frame : frames) {
      over8 += frame.ms > 8;
      over16 += frame.ms > 16;
    }
    ReportFrames(state, frames);
    state.counters["over_8ms"] = over8;
    state.counters["over_16ms"] = over16;
    state.counters["script_errors"] = play.Errors();
    WriteLog(window ? "play-through-window" : "play-through-offscreen", frames);
  }
}

// A window opened and closed five times over the busy room, every frame drawn: the largest
// frame while it grows and shrinks, and the process's peak memory (alone: it is the process's).
void WindowOpenClose(benchmark::State& state, const std::string& name, const std::string& open,
                     const std::string& close) {
  for (auto _ : state) {
    bench::DrawnPlay play;
    if (!StartBusy(state, play, false)) return;
    play.Run("wait 4");
    play.Record(true);
    for (int round = 0; round < 5; ++round) {
      play.Run("tap " + open);
      play.Run("wait 0.5");
      play.Run("tap " + close);
      play.Run("wait 0.5");
    }
    ReportFrames(state, play.Frames());
    state.counters["peak_MB"] = PeakMegabytes();
    WriteLog(name, play.Frames());
    state.counters["script_errors"] = play.Errors();
  }
}
void BM_RobotWindowOpenClose(benchmark::State& state) {
  WindowOpenClose(state, "robot-window", "**/Room2/Robots/#0", "**/robotWindow/close");
}
void BM_SettingsWindowOpenClose(benchmark::State& state) {
  WindowOpenClose(state, "settings-window", "**/HUD/settingsBtn", "**/settingsWindow/close");
}

// The busy room with the robot window open, after it has grown open.
void BM_BusyRoomFrameWindowOpen(benchmark::State& state) {
  bench::DrawnPlay play;
  if (!StartBusy(state, play, false)) return;
  play.Run("wait 4");
  play.Run("tap **/Room2/Robots/#0");
  play.Run("wait 2");
  play.Record(true);
  for (auto _ : state)
    play.Run("wait 0.0166");
  ReportFrames(state, play.Frames());
}

// From the tap on the open door to the next room drawn (its overlay lifts three seconds after
// the load, which comes three seconds after the tap), a second after.
void BM_RoomChangeFrames(benchmark::State& state) {
  bool window = state.range(0) != 0;
  for (auto _ : state) {
    bench::DrawnPlay play;
    if (!StartBusy(state, play, window)) return;
    play.Run("wait 4");
    play.Run("set cash 1e30");
    play.Run("tap **/Room2/Door");
    play.Run("wait 0.5");
    play.Run("tap **/doorWindow/buyBtn");
    play.Run("wait 0.5");
    play.Record(true);
    play.Run("tap **/Room2/Door");
    play.Run("wait 8");
    ReportFrames(state, play.Frames());
    state.counters["script_errors"] = play.Errors();
    WriteLog(window ? "room-change-window" : "room-change-offscreen", play.Frames());
  }
}

// The busy room a minute in on the window's accelerated renderer: per frame, the wall time,
// the main thread's CPU time (and that part of it outside SDL_RenderPresent, where a software
// GL copies the whole picture out), the copies and fills asked of SDL and the draw calls SDL
// sends for them, and the texture uploads and their bytes.
void BM_GlBusyRoomFrame(benchmark::State& state) {
  bench::DrawnPlay play;
  if (!StartBusy(state, play, true)) return;
  play.Host().Advance(60);
  play.Run("wait 2");
  play.Record(true);
  for (auto _ : state)
    play.Run("wait 0.0166");
  const auto& frames = play.Frames();
  ReportFrames(state, frames);
  std::vector<double> cpu;
  std::vector<double> cpuDrawing;
  double draws = 0;
  double batches = 0;
  double uploads = 0;
  double bytes = 0;
  double mostBytes = 0;
  for (const auto& frame : frames) {
    cpu.push_back(frame.cpuMs);
    cpuDrawing.push_back(frame.cpuMs - frame.presentCpuMs);
    draws += static_cast<double>(frame.draws);
    batches += static_cast<double>(frame.batches);
    uploads += static_cast<double>(frame.uploads);
    bytes += static_cast<double>(frame.uploadBytes);
    mostBytes = std::max(mostBytes, static_cast<double>(frame.uploadBytes));
  }
  double n = std::max<double>(1, static_cast<double>(frames.size()));
  state.counters["cpu_p50_ms"] = bench::Percentile(cpu, 0.50);
  state.counters["cpu_p99_ms"] = bench::Percentile(cpu, 0.99);
  state.counters["cpu_no_present_p50_ms"] = bench::Percentile(cpuDrawing, 0.50);
  state.counters["draws"] = draws / n;
  state.counters["gl_draws"] = batches / n;
  state.counters["uploads"] = uploads / n;
  state.counters["upload_bytes"] = bytes / n;
  state.counters["upload_bytes_max"] = mostBytes;
}

}  // namespace

BENCHMARK(BM_PlayThrough)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RobotWindowOpenClose)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SettingsWindowOpenClose)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BusyRoomFrameWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_RoomChangeFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GlBusyRoomFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
