#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "game/balance/StatManager.h"
#include "game/state/SaveManager.h"

namespace bench {

// The game headless on a fresh data directory, started.
inline std::unique_ptr<engine::HeadlessHost> StartHost(const engine::BehaviourRegistry& registry,
                                                       const std::string& data) {
  std::filesystem::remove_all(data);
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
  settings.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
  settings.dataDirectory = data;
  settings.utcOffsetSeconds = 0;
  auto host = std::make_unique<engine::HeadlessHost>(settings, registry);
  host->Start();
  return host;
}

// Room 2 with everything bought, set up before its line starts: 22 robots at level 30 making
// the dearest shoe of their tier, five spots at level 50.
inline void MakeBusyRoom(engine::HeadlessHost& host) {
  game::SaveManager& state = *game::SaveManager::Instance;
  state.roomId = 2;
  state.InitialData();
  state.unlockedShoes.fill(true);
  int tier = 0;
  for (int robot = 0; robot <= 21; ++robot) {
    while (game::StatManager::robotTiers[2][tier] < robot)
      ++tier;
    state.robotLevels[robot] = 30;
    state.robotActiveShoeId[robot] = game::StatManager::shoeTiers[2][tier];
  }
  for (int spot = 0; spot < 5; ++spot)
    state.shoeSpotLevels[spot] = 50;
  host.GetEngine().LoadScene(0);
  host.GetEngine().FinishLoads();
}

}  // namespace bench
