#include "game/controllers/common/CheatManager.h"

#include "engine/Engine.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/state/ClockGuard.h"

namespace game {

void CheatManager::Awake() {
  saveManager = SaveManager::Instance;
}

// Compares true moments, so crossing the autumn daylight-saving change or flying west (the local
// clock reads earlier, time went on) is not taken for cheating; only a clock before the latest
// start is.
void CheatManager::Start() {
  SaveManager& state = *saveManager;
  const int64_t nowUtc = state.NowUtcTicks();
  const int64_t nowLocal = state.NowLocalTicks();
  state.Rules().Run([nowUtc, nowLocal](GameState& s) {
    if (ClockGuard::WentBack(s.highestDate, nowUtc)) {
      s.cheater = true;
      return;
    }
    s.highestDate = ClockGuard::NextHighestDate(s.highestDate, nowLocal);
  });
}

}  // namespace game
