#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"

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

// A room with everything bought, loaded through the boot scene as a room change does: every
// robot of its tiers at level 30 making the dearest shoe of its tier, every spot at level 50.
inline void MakeFullRoom(engine::HeadlessHost& host, int room) {
  game::SaveManager& state = *game::SaveManager::Instance;
  state.roomId = room;
  state.InitialData();
  state.unlockedShoes.fill(true);
  const auto& robotTiers = game::StatManager::robotTiers[static_cast<size_t>(room)];
  int tiers = 1;
  while (tiers < game::StatManager::tierColumns && robotTiers[static_cast<size_t>(tiers)] > 0)
    ++tiers;
  int tier = 0;
  for (int robot = 0; robot <= robotTiers[static_cast<size_t>(tiers - 1)]; ++robot) {
    while (robotTiers[static_cast<size_t>(tier)] < robot)
      ++tier;
    state.robotLevels[robot] = 30;
    state.robotActiveShoeId[robot] =
        game::StatManager::shoeTiers[static_cast<size_t>(room)][static_cast<size_t>(tier)];
  }
  for (int spot = 0; spot < tiers; ++spot)
    state.shoeSpotLevels[spot] = 50;
  host.GetEngine().LoadScene(0);
  host.GetEngine().FinishLoads();
}

// Room 2 with everything bought, set up before its line starts: 22 robots at level 30 making
// the dearest shoe of their tier, five spots at level 50.
inline void MakeBusyRoom(engine::HeadlessHost& host) {
  MakeFullRoom(host, 2);
}

}  // namespace bench
