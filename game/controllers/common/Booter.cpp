/*
 * Starts loading the main scene when the boot scene starts, then checks once a frame until the
 * load is done.
 */
#include "game/controllers/common/Booter.h"

#include "engine/Engine.h"

namespace game {

namespace {
constexpr int kMainScene = 1;
}

void Booter::Start() {
  StartRoutine(LoadAsyc());
}

engine::Routine Booter::LoadAsyc() {
  std::shared_ptr<engine::AsyncLoad> loading = GetEngine().LoadSceneAsync(kMainScene);
  while (!loading->isDone)
    co_await engine::NextFrame{};
}

}  // namespace game
