#include "game/state/CheatManager.h"

#include "engine/Engine.h"
#include "game/state/ClockGuard.h"
#include "game/state/SaveManager.h"

namespace game {

void CheatManager::Awake() {
  saveManager = SaveManager::Instance;
}

// Compares true moments, so crossing the autumn daylight-saving change or flying west (the local
// clock reads earlier, time went on) is not taken for cheating.
void CheatManager::Start() {
  if (ClockGuard::WentBack(saveManager->highestDate, saveManager->LastSavedUtc(),
                           saveManager->NowUtcTicks())) {
    saveManager->cheater = true;
    return;
  }
  saveManager->highestDate =
      ClockGuard::NextHighestDate(saveManager->highestDate, saveManager->NowLocalTicks());
}

}  // namespace game
