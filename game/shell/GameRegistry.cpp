#include "game/shell/GameRegistry.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/production/Robots.h"
#include "game/progression/SkinManager.h"
#include "game/selling/ShoeSpots.h"
#include "game/shell/Booter.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GPGManager.h"
#include "game/shell/LoadingCircle.h"
#include "game/shell/PopUpPanel.h"
#include "game/state/CheatManager.h"
#include "game/state/SaveManager.h"

namespace game {

void GameRegistry::RegisterBehaviours(engine::BehaviourRegistry& registry) {
  registry.Register<Booter>("Booter");
  registry.Register<CheatManager>("CheatManager");
  registry.Register<FPSDisplay>("FPSDisplay");
  registry.Register<GPGManager>("GPGManager");
  registry.Register<LoadingCircle>("LoadingCircle");
  registry.Register<PopUpPanel>("PopUpPanel");
  registry.Register<Robots>("Robots");
  registry.Register<SaveManager>("SaveManager");
  registry.Register<ShoeSpots>("ShoeSpots");
  registry.Register<SkinManager>("SkinManager");
}

void GameRegistry::ResetProcessState() {
  SaveManager::Instance = nullptr;
  ShoeSpots::finishedSetup = false;
  GPGManager::finishedSignIn = false;
}

}  // namespace game
