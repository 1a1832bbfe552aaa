/*
 * Ties the engine to the game in two places: it gives the registry a name for each behaviour
 * class, and it resets the values that outlive a scene. Registration is a template call on the
 * class, so a new behaviour needs both its header here and a line in RegisterBehaviours.
 */
#include "game/shell/GameRegistry.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/hud/Hourglass.h"
#include "game/hud/StaticUI.h"
#include "game/production/ObjectPooler.h"
#include "game/production/Robots.h"
#include "game/production/ShoeBox.h"
#include "game/progression/AdBox.h"
#include "game/progression/Blueprinter.h"
#include "game/progression/Rooms.h"
#include "game/progression/SkinManager.h"
#include "game/selling/ShoeSpots.h"
#include "game/selling/WelcomeBack.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Booter.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GPGManager.h"
#include "game/shell/IconSheet.h"
#include "game/shell/LeaderboardWindow.h"
#include "game/shell/LoadingCircle.h"
#include "game/shell/OutsideLinks.h"
#include "game/shell/PopUpPanel.h"
#include "game/shell/ProcessState.h"
#include "game/shell/ResourceManager.h"
#include "game/shell/Settings.h"
#include "game/shell/SoundWall.h"
#include "game/state/CheatManager.h"
#include "game/state/SaveManager.h"
#include "game/workshop/Handmade.h"

namespace game {

void GameRegistry::RegisterBehaviours(engine::BehaviourRegistry& registry) {
  // Each string equals its class name. Renaming a class does not change its string, and content
  // that refers to a behaviour by that string depends on it staying put. HoldRepeat has no entry
  // because it is a plain helper that runs its routine on an owning behaviour.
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

void GameRegistry::ResetProcessState() {
  // Static references such as AudioManager::Instance and WelcomeBack::idleCash are bound once to
  // fields of the process state. A reference cannot be bound again, so they follow a reset only
  // while that state object stays at its address.
  ProcessState::Reset();
}

}  // namespace game
