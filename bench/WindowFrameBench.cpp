// One frame of the main scene as the window host runs it: the game's update, then the whole
// picture drawn by the software renderer at 540 x 960 (or a phone's 1080 x 1920). Reports the
// median and the 99th percentile of the frames measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "BenchHosts.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SpriteCache.h"
#include "game/wiring/GameRegistry.h"

namespace {

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t at = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[at];
}

// The game and an offscreen canvas of the given size, on a fresh data directory.
struct PictureRun {
  engine::SdlRuntime sdl;
  std::unique_ptr<engine::SdlCanvas> canvas;
  engine::BehaviourRegistry registry;
  std::string data;
  std::unique_ptr<engine::HeadlessHost> host;

  bool Start(int width, int height, std::string& error) {
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    if (!sdl.Start(false, error) || !fonts) return false;
    std::string root = SOLEMILL_SOURCE_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    data = mkdtemp(pattern.data());
    engine::SdlCanvas::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.spritesDirectory = root + "/assets/sprites";
    setup.fonts = *fonts;
    canvas = engine::SdlCanvas::Offscreen(setup, error);
    if (!canvas) return false;
    game::GameRegistry::RegisterBehaviours(registry);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = root + "/content";
    settings.spritesDirectory = setup.spritesDirectory;
    settings.dataDirectory = data;
    host = std::make_unique<engine::HeadlessHost>(settings, registry);
    host->Start();
    return true;
  }

  ~PictureRun() {
    host.reset();
    canvas.reset();
    game::GameRegistry::ResetProcessState();
    if (!data.empty()) std::filesystem::remove_all(data);
  }
};

void MainSceneFrame(benchmark::State& state, double startAfter, bool busy) {
  int width = static_cast<int>(state.range(0));
  int height = static_cast<int>(state.range(1));
  std::string error;
  PictureRun run;
  if (!run.Start(width, height, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::HeadlessHost& host = *run.host;
  engine::SdlCanvas* canvas = run.canvas.get();
  {
    if (busy) bench::MakeBusyRoom(host);
    host.Advance(startAfter);
    // The first pictures rasterise the sprites, those that change size at each size; in the
    // busy room frames after two seconds of them draw from the cache, as a player's do.
    for (int frame = 0; frame < (busy ? 120 : 1); ++frame) {
      host.Frame(1.0 / 60);
      canvas->Draw(host.GetEngine());
    }

    size_t before = canvas->Sprites().Rasterisations();
    std::vector<double> milliseconds;
    for (auto _ : state) {
      auto started = std::chrono::steady_clock::now();
      host.Frame(1.0 / 60);
      canvas->Draw(host.GetEngine());
      canvas->Present();
      std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
      milliseconds.push_back(spent.count());
    }
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    // Sprites rasterised during the frames measured, at sizes not drawn before.
    state.counters["rasterised"] = static_cast<double>(canvas->Sprites().Rasterisations() - before);
  }
}

// The line running, the factory in view.
void BM_MainSceneFrame(benchmark::State& state) {
  MainSceneFrame(state, 4, false);
}
// Still under the loading overlay with its spinner (it lifts at 3 seconds).
void BM_MainSceneFrameLoading(benchmark::State& state) {
  MainSceneFrame(state, 1, false);
}
// Room 2 with everything bought, a minute into the line: every robot working, belts full.
void BM_BusyRoomFrame(benchmark::State& state) {
  MainSceneFrame(state, 60, true);
}

// Every room with everything bought, one after the other in one process at a phone's
// 1080 x 1920, four seconds drawn in each: the three of its loading overlay, then the room as
// the player sees it. Reports the process's peak resident memory, so it means something only
// when it runs alone (--benchmark_filter=BM_EightRoomTour).
void BM_EightRoomTour(benchmark::State& state) {
  std::string error;
  PictureRun run;
  if (!run.Start(1080, 1920, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    for (int room = 0; room < 8; ++room) {
      bench::MakeFullRoom(*run.host, room);
      for (int frame = 0; frame < 240; ++frame) {
        run.host->Frame(1.0 / 60);
        run.canvas->Draw(run.host->GetEngine());
        run.canvas->Present();
      }
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

BENCHMARK(BM_MainSceneFrame)->Args({540, 960})->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MainSceneFrameLoading)
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK(BM_BusyRoomFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({1440, 2560})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK(BM_EightRoomTour)->Unit(benchmark::kMillisecond)->Iterations(1);
