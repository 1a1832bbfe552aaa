#include "game/production/Robots.h"

#include "engine/content/Binder.h"
#include "game/selling/ShoeSpots.h"
#include "game/state/SaveManager.h"

namespace game {

void Robots::Bind(engine::Binder& binder) {
  binder.Ref("shoeSpots", shoeSpots);
}

void Robots::Start() {
  saveManager = SaveManager::Instance;
  saveManager->SetRobots(this);
}

void Robots::OnDestroy() {
  if (saveManager && SaveManager::Instance == saveManager) saveManager->SetRobots(nullptr);
}

void Robots::InitializeRobots() {
  shoeSpots->InitializeShoeSpots();
}

void Robots::IdleAfterPause() {
  shoeSpots->IdleAfterPause();
}

}  // namespace game
