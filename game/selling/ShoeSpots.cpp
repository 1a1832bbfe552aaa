#include "game/selling/ShoeSpots.h"

#include "engine/content/Binder.h"
#include "game/balance/StatManager.h"
#include "game/shell/GPGManager.h"
#include "game/state/SaveManager.h"

namespace game {

bool ShoeSpots::finishedSetup = false;

int ShoeSpots::ShoeSpotBonusPercentagePerLvl(int lvl) {
  int bonus = StatManager::ShoeSpotBonusPercentagePerLvlPartial(lvl);
  if (lvl >= 40) bonus += SaveManager::Instance->spotSkinBonusTotal;
  return bonus;
}

void ShoeSpots::Bind(engine::Binder& binder) {
  binder.Ref("loader", loader);
}

void ShoeSpots::Start() {
  saveManager = SaveManager::Instance;
  loader->SetActive(true);
}

void ShoeSpots::InitializeShoeSpots() {
  finishedSetup = true;
  if (GPGManager::finishedSignIn) loader->SetActive(false);
}

void ShoeSpots::IdleAfterPause() {}

}  // namespace game
