// One frame of the main scene as the window host runs it: the game's update, then the whole
// picture drawn by the software renderer at 540 x 960. Reports the median and the 99th
// percentile of the frames measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "BenchHosts.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "game/shell/GameRegistry.h"

namespace {

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t at = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[at];
}

void MainSceneFrame(benchmark::State& state, double startAfter, bool busy) {
  std::string error;
  engine::SdlRuntime sdl;
  std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
  if (!sdl.Start(false, error) || !fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::string root = SOLEMILL_SOURCE_DIR;
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
  std::string data = mkdtemp(pattern.data());

  engine::SdlCanvas::Setup setup;
  setup.width = 540;
  setup.height = 960;
  setup.spritesDirectory = root + "/assets/sprites";
  setup.fonts = *fonts;
  std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Offscreen(setup, error);
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = root + "/content";
  settings.spritesDirectory = setup.spritesDirectory;
  settings.dataDirectory = data;
  {
    engine::HeadlessHost host(settings, registry);
    host.Start();
    if (busy) bench::MakeBusyRoom(host);
    host.Advance(startAfter);
    // The first picture rasterises the sprites; frames after it draw from the cache.
    canvas->Draw(host.GetEngine());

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
  }
  game::GameRegistry::ResetProcessState();
  std::filesystem::remove_all(data);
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

}  // namespace

BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MainSceneFrameLoading)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
