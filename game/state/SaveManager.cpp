#include "game/state/SaveManager.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/platform/DateTime.h"
#include "game/production/Robots.h"
#include "game/state/LocalDate.h"

namespace game {

SaveManager* SaveManager::Instance = nullptr;

void SaveManager::Awake() {
  if (Instance && Instance != this) {
    // The first game-state object stays in charge; this one came with a later scene load.
    GetEngine().Destroy(GetNode());
    return;
  }
  Instance = this;
  GetEngine().DontDestroyOnLoad(GetNode());
  LoadData();
}

void SaveManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveData();
  } else {
    UpdateAfterPause();
  }
}

void SaveManager::InitialData() {
  robotLevels.fill(0);
  shoeSpotLevels.fill(0);
  handmadeShoeAmounts.fill(0);
  unlockedShoes.fill(false);
  robotActiveShoeId.fill(-1);
  shoeSpotActiveShoeId.fill(-1);
  handmadeOrdersAmountTier.fill(-1);
  // Shoe 0's first order in room r asks for order size r.
  handmadeOrdersAmountTier[0] = roomId;
  for (auto& row : shoeSpotsWarehouseAmounts)
    row.fill(0);
  unlockedShoes[0] = true;
  robotLevels[0] = 1;
  shoeSpotLevels[0] = 1;
  handmadeActiveId = 0;
  shoeSpotsWarehouseAmounts[0][0] = 5;
  robotActiveShoeId[0] = 0;
  shoeSpotActiveShoeId[0] = 0;
  if (roomId == 0) {
    handmadeLevel = 1;
    idleLvl = 1;
  }
  moneyPerMin = 0;
}

void SaveManager::LoadData() {
  // No save file yet: a new player.
  newPlayer = true;
  InitialData();
}

void SaveManager::SaveData() {
  afterPause = true;
  lastDate = LocalDate::Text(GetEngine().GetPlatform().clock->NowUtcTicks());
}

int SaveManager::SecondsAway() const {
  std::optional<int64_t> savedUtc = LocalDate::UtcTicks(lastDate);
  if (!savedUtc) return 0;
  const engine::Clock& clock = *GetEngine().GetPlatform().clock;
  // Both readings are local, so a change of zone or daylight saving shifts the result.
  int64_t away = (clock.NowLocalTicks() - clock.LocalFromUtc(*savedUtc)) / engine::kTicksPerSecond;
  return static_cast<int>(
      std::clamp<int64_t>(away, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SaveManager::UpdateAfterPause() {
  if (lastDate.empty() || !afterPause) return;
  idleSecondsPassed = SecondsAway();
  if (robots_) robots_->IdleAfterPause();
}

}  // namespace game
