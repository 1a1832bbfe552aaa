/*
 * Passes the engine's public calls on to the one EngineCore it owns, so hosts and behaviours need
 * not see the core's type. Nearly all go through `core_`; the time scale goes straight to the
 * scheduler, by a pointer looked up at construction. No state is kept here beyond the core and
 * such pointers into it.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/core/EngineCore.h"

namespace engine {

// `core_` is declared first in the class, so it exists before the four pointers are read from it;
// keep that order. The core is handed `*this` while those pointers are still unset, so its
// constructor must not use the getters that dereference them.
Engine::Engine(Platform platform, const BehaviourRegistry& registry, std::string contentDirectory)
    : core_(std::make_unique<EngineCore>(*this, std::move(platform), registry,
                                         std::move(contentDirectory))),
      platform_(&core_->GetPlatform()),
      scheduler_(&core_->GetScheduler()),
      physics_(&core_->Physics()),
      input_(&core_->Input()) {}

// Defined here because destroying the unique_ptr needs EngineCore's full type, which the header
// only declares.
Engine::~Engine() = default;

void Engine::Boot(int firstScene) {
  core_->Boot(firstScene);
}

void Engine::Step(double realSeconds) {
  core_->Step(realSeconds);
}

void Engine::SetPaused(bool paused) {
  core_->SetPaused(paused);
}

int64_t Engine::GetFrameCount() const {
  return core_->FrameCount();
}

double Engine::GetFrameTime() const {
  return core_->FrameDelta();
}

void Engine::LoadScene(int index) {
  core_->LoadScene(index);
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int index) {
  return core_->LoadSceneAsync(index);
}

void Engine::FinishLoads() {
  core_->FinishLoads();
}

void Engine::DontDestroyOnLoad(Node& node) {
  core_->DontDestroyOnLoad(node);
}

std::vector<Scene*> Engine::GetScenes() const {
  return core_->Scenes();
}

Scene* Engine::GetActiveScene() const {
  return core_->ActiveScene();
}

int64_t Engine::GetSceneLoads() const {
  return core_->SceneLoads();
}

Node& Engine::Instantiate(const NodeTemplate& nodeTemplate, Node& parent) {
  return core_->Instantiate(nodeTemplate, parent);
}

void Engine::Destroy(Node& node) {
  core_->Destroy(node);
}

Node* Engine::Find(std::string_view path) const {
  return core_->Find(path);
}

float Engine::GetTimeScale() const {
  return scheduler_->TimeScale();
}

void Engine::SetTimeScale(float scale) {
  scheduler_->SetTimeScale(scale);
}

// A left-out `at` arrives as -1 and is passed on unchanged.
void Engine::PointerDown(Vec2 point, double at) {
  core_->PointerDown(point, at);
}

void Engine::PointerMove(Vec2 point, double at) {
  core_->PointerMove(point, at);
}

void Engine::PointerUp(Vec2 point, double at) {
  core_->PointerUp(point, at);
}

void Engine::PointerCancel() {
  core_->PointerCancel();
}

Node* Engine::ButtonAt(Vec2 point) const {
  return core_->ButtonAt(point);
}

void Engine::SyncVisuals() {
  core_->SyncVisuals();
}

void Engine::SetVisualsEveryFrame(bool everyFrame) {
  core_->SetVisualsEveryFrame(everyFrame);
}

void Engine::Render(Renderer& renderer) {
  core_->Render(renderer);
}

void Engine::RunGui(Gui& gui) {
  core_->RunGui(gui);
}

const std::vector<Behaviour*>& Engine::Behaviours() const {
  return core_->Behaviours();
}

}  // namespace engine
