#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneBuilder.h"
#include "engine/input/InputRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

class Animator;
class Gui;
class Renderer;

// What the engine is behind its face (engine/Engine.h): the scenes, the behaviours in execution
// order, the clocks and routines, the movers and triggers, the touches, and the frame step.
// Hosts and the game see only the face; the scene objects and the content builder reach the
// core through `EngineCore::Of(engine)` for the hooks below, which tell it what they changed.
//
// A frame of `Step(dt)`: finish scene loads that were asked for; resume in order everything due
// within the frame, each at its own exact moment; then, at the frame's end, every active
// behaviour's Update, the animations, and the routines waiting for the next frame. Scene loads,
// movers put down and objects destroyed are settled after every single resumption, so they
// too happen at exact moments.
class EngineCore {
 public:
  EngineCore(Engine& face, Platform platform, const BehaviourRegistry& registry,
             std::string contentDirectory);
  EngineCore(const EngineCore&) = delete;
  EngineCore& operator=(const EngineCore&) = delete;
  ~EngineCore();

  // The core behind an engine's face.
  static EngineCore& Of(Engine& engine) { return *engine.core_; }
  static const EngineCore& Of(const Engine& engine) { return *engine.core_; }

  // The hooks of the scene objects and the content builder.
  void Adopt(Behaviour& behaviour, Node& node, int order);
  void OnActiveChanged(Node& node, bool active);
  void AddList(Node& viewport);
  void OnMoverPlaced(Node& node);
  void AnimatorStarted(Animator& animator);
  // An animator's next show or hide may have come sooner than it said.
  void ShowOrHideDueChanged(const Animator& animator);
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
  // Counts the objects destroyed and moved between scenes: while it stands still, every object
  // that was in the tree still is (animations keep the objects they drive by address).
  uint64_t TreeChanges() const { return treeChanges_; }

  // What the face does (engine/Engine.h says what each is).
  void Boot(int firstScene);
  void FinishLoads() { AfterEvent(); }
  void Step(double realSeconds);
  void SetPaused(bool paused);
  Scheduler& GetScheduler() { return scheduler_; }
  double FrameDelta() const { return frameDelta_; }
  int64_t FrameCount() const { return frameCount_; }
  int64_t SceneLoads() const { return sceneLoads_; }
  Platform& GetPlatform() { return platform_; }
  PhysicsWorld& Physics() { return physics_; }
  InputRouter& Input() { return input_; }
  void LoadScene(int index);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
  void DontDestroyOnLoad(Node& node);
  std::vector<Scene*> Scenes() const;
  Scene* ActiveScene() const;
  Node* Find(std::string_view path) const;
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
  Node& Instantiate(const NodeTemplate& nodeTemplate, Node& parent);
  void Destroy(Node& node);
  void SyncVisuals();
  void SetVisualsEveryFrame(bool everyFrame) { visualsEveryFrame_ = everyFrame; }
  void Render(Renderer& renderer);
  void RunGui(Gui& gui);
  void PointerDown(Vec2 point, double at);
  void PointerMove(Vec2 point, double at);
  void PointerUp(Vec2 point, double at);
  void PointerCancel();
  Node* ButtonAt(Vec2 point) const { return input_.ButtonAt(Scenes(), point); }

 private:
  struct LoadRequest {
    int scene;
    std::shared_ptr<AsyncLoad> async;
  };

  void AfterEvent();
  void ProcessLoads();
  void PerformLoad(const LoadRequest& request);
  void Unload(std::unique_ptr<Scene> scene);
  void StartBehaviours(std::vector<Behaviour*> created);
  void RunUpdates();
  void DestroyTree(Node& node);
  void CollectGarbage();
  void SyncFrameVisuals();
  void SampleAnimators();
  void SampleShowingOrHiding();
  void SweepAnimators();
  void LayoutLists();
  void LayoutList(Node& viewport);

  Engine& face_;
  Platform platform_;
  const BehaviourRegistry& registry_;
  ContentLibrary content_;
  ClipLibrary clips_;
  Scheduler scheduler_;
  PhysicsWorld physics_;
  InputRouter input_;
  SceneBuilder builder_;
  // What the scheduler runs after each routine it resumes, made once.
  std::function<void()> afterEvent_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> survivors_;
  std::vector<LoadRequest> loads_;
  bool loading_ = false;
  bool booting_ = false;
  bool placementsPending_ = false;

  std::vector<Behaviour*> behaviours_;  // in execution order
  // The behaviours with an Update of their own (as far as is known yet), in execution order.
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> updating_;
  std::unordered_set<std::type_index> idleTypes_;
  uint64_t nextBehaviour_ = 1;
  // Animators playing (and, among them, those whose clip shows or hides objects), in the order
  // they started; one that goes is left as a null until the next sampling sweeps it out.
  std::vector<Animator*> animating_;
  std::vector<Animator*> showingOrHiding_;
  size_t goneAnimators_ = 0;
  // Drawing nothing: before these moments (of the game and the real clock) no animator that
  // shows or hides has anything to do, so frames until then do not look at them.
  struct Moments {
    double game;
    double real;
  };
  Moments showOrHideDue_{0, 0};
  const Animator* sampling_ = nullptr;
  std::vector<Node*> lists_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  double frameDelta_ = 0;
  int64_t frameCount_ = 0;
  int64_t sceneLoads_ = 0;
  uint64_t treeChanges_ = 0;
  bool visualsEveryFrame_ = true;
};

}  // namespace engine
