#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchHosts.h"
#include "engine/content/NodeTemplate.h"
#include "engine/scene/Scene.h"
#include "game/wiring/GameRegistry.h"

namespace {

// A room change as the door makes it, headless: the boot scene, then the main scene built from
// content with every behaviour bound, created and started. What a player waits for behind the
// loading overlay, pictures aside.
void BM_RoomChangeLoad(benchmark::State& state) {
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  std::string data = (std::filesystem::temp_directory_path() / "solemill-bench-load").string();
  auto host = bench::StartHost(registry, data);
  host->Advance(1);
  constexpr int kMainScene = 1;
  for (auto _ : state) {
    bench::MakeFullRoom(*host, 0);
    while (host->GetEngine().GetActiveScene()->BuildIndex() != kMainScene)
      host->Frame(1.0 / 60);
  }
  host.reset();
  game::GameRegistry::ResetProcessState();
}

// A window's list entry made from its template and taken away again, as the spot window's list
// is filled each time it opens.
void BM_InstantiateListEntry(benchmark::State& state) {
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);
  std::string data = (std::filesystem::temp_directory_path() / "solemill-bench-entry").string();
  auto host = bench::StartHost(registry, data);
  host->Advance(1);
  engine::Engine& engine = host->GetEngine();
  engine::Scene& scene = *engine.GetActiveScene();
  const engine::NodeTemplate& entry = *scene.FindTemplate("sellShoePref");
  engine::Node& content = *scene.Find("**/shoeSpotWindow/shoeSpotWindowContent");
  for (auto _ : state) {
    engine.Destroy(engine.Instantiate(entry, content));
    engine.FinishLoads();  // the destroyed entry's memory goes
  }
  host.reset();
  game::GameRegistry::ResetProcessState();
}

}  // namespace

BENCHMARK(BM_RoomChangeLoad)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InstantiateListEntry)->Unit(benchmark::kMicrosecond);
