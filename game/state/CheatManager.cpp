#include "game/state/CheatManager.h"

#include "engine/Engine.h"
#include "game/state/SaveManager.h"

namespace game {

void CheatManager::Awake() {
  saveManager = SaveManager::Instance;
}

void CheatManager::Start() {
  int64_t now = GetEngine().GetPlatform().clock->NowLocalTicks();
  if (saveManager->highestDate != 0 && now < saveManager->highestDate) {
    saveManager->cheater = true;
    return;
  }
  saveManager->highestDate = now;
}

}  // namespace game
