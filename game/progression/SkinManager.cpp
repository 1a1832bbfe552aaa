#include "game/progression/SkinManager.h"

#include "engine/content/Binder.h"
#include "game/production/Robots.h"
#include "game/state/SaveManager.h"

namespace game {

namespace {
// The pause between the scene's start and the line starting.
constexpr double kStartPauseSeconds = 3;
}  // namespace

void SkinManager::Bind(engine::Binder& binder) {
  binder.Ref("robots", robots);
}

void SkinManager::Awake() {
  saveManager = SaveManager::Instance;
}

void SkinManager::Start() {
  StartRoutine(InitializeSkins());
}

engine::Routine SkinManager::InitializeSkins() {
  co_await engine::WaitReal{kStartPauseSeconds};
  robots->InitializeRobots();
}

}  // namespace game
