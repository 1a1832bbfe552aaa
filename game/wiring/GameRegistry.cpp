/*
 * Connects the game's own types and start values to the engine. Each behaviour type goes into the
 * registry under its class name as text, so a type can be looked up by that name, and the reset of
 * process-wide values is handed on to ProcessState. The two methods share no state and neither
 * calls the other.
 */
#include "game/wiring/GameRegistry.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/controllers/AdBox.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Hourglass.h"
#include "game/controllers/ObjectPooler.h"
#include "game/controllers/Robots.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/Settings.h"
#include "game/controllers/ShoeBox.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SkinManager.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/Booter.h"
#include "game/controllers/common/CheatManager.h"
#include "game/controllers/common/FPSDisplay.h"
#include "game/controllers/common/IconSheet.h"
#include "game/controllers/common/LeaderboardWindow.h"
#include "game/controllers/common/LoadingCircle.h"
#include "game/controllers/common/OutsideLinks.h"
#include "game/controllers/common/PopUpPanel.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"

namespace game {

// Each line pairs a compile-time type with a run-time string, and nothing checks the one against
// the other: after renaming a class, the text still holds the old name until it is changed by
// hand. A new behaviour needs its include above and its own line here. The registry is only
// borrowed for the call, and nothing of it is kept.
void GameRegistry::RegisterBehaviours(engine::BehaviourRegistry& registry) {
  registry.Register<AdBox>("AdBox");
  registry.Register<AudioManager>("AudioManager");
  registry.Register<Blueprinter>("Blueprinter");
  registry.Register<Booter>("Booter");
  registry.Register<CheatManager>("CheatManager");
  registry.Register<FPSDisplay>("FPSDisplay");
  registry.Register<GPGManager>("GPGManager");
  registry.Register<Handmade>("Handmade");
  registry.Register<Hourglass>("Hourglass");
  registry.Register<IconSheet>("IconSheet");
  registry.Register<LeaderboardWindow>("LeaderboardWindow");
  registry.Register<LoadingCircle>("LoadingCircle");
  registry.Register<ObjectPooler>("ObjectPooler");
  registry.Register<OutsideLinks>("OutsideLinks");
  registry.Register<ResourceManager>("ResourceManager");
  registry.Register<PopUpPanel>("PopUpPanel");
  registry.Register<Robots>("Robots");
  registry.Register<Rooms>("Rooms");
  registry.Register<SaveManager>("SaveManager");
  registry.Register<ShoeBox>("ShoeBox");
  registry.Register<Settings>("Settings");
  registry.Register<ShoeSpots>("ShoeSpots");
  registry.Register<SkinManager>("SkinManager");
  registry.Register<SoundWall>("SoundWall");
  registry.Register<StaticUI>("StaticUI");
  registry.Register<WelcomeBack>("WelcomeBack");
}

// Holds no list of its own: a process-wide value is put back only if ProcessState::Reset covers
// it, so a new one has to be added there.
void GameRegistry::ResetProcessState() {
  ProcessState::Reset();
}

}  // namespace game
