#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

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

class Gui;
class Renderer;

// Reports whether an asynchronous scene load has finished.
struct AsyncLoad {
  int scene = 0;
  bool isDone = false;
};

// The engine: scenes of content, the routines and clocks, movers and triggers, touches, and
// the frame step a host calls once a frame.
//
// A frame of `Step(dt)`: finish scene loads that were asked for; resume in order everything due
// within the frame, each at its own exact moment; then, at the frame's end, every active
// behaviour's Update, the animations, and the routines waiting for the next frame. Scene loads,
// movers put down and objects destroyed are settled after every single resumption, so they
// too happen at exact moments.
class Engine {
 public:
  Engine(Platform platform, const BehaviourRegistry& registry, std::string contentDirectory);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The running engine, for the few class-wide operations of the game.
  static Engine* Current();

  // Loads the first scene at once. Scene loads it asks for finish at the first Step, so a
  // host can show the first scene for one frame.
  void Boot(int firstScene = 0);
  // Finishes the scene loads asked for so far, without moving the clocks.
  void FinishLoads() { AfterEvent(); }
  // One frame of `realSeconds`.
  void Step(double realSeconds);
  // The app goes to the background (true) or comes back (false).
  void SetPaused(bool paused);

  Scheduler& GetScheduler() { return scheduler_; }
  const Scheduler& GetScheduler() const { return scheduler_; }
  float TimeScale() const { return scheduler_.TimeScale(); }
  void SetTimeScale(float scale) { scheduler_.SetTimeScale(scale); }
  // The real duration of the current frame, in seconds.
  double FrameDelta() const { return frameDelta_; }
  int64_t FrameCount() const { return frameCount_; }
  // How many scene loads have finished: a host that keeps pictures lets go of the old
  // scenes' when it changes.
  int64_t SceneLoads() const { return sceneLoads_; }

  Platform& GetPlatform() { return platform_; }
  PhysicsWorld& Physics() { return physics_; }
  InputRouter& Input() { return input_; }

  // Scenes.
  void LoadScene(int index);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
  // How much of a frame an asynchronous load may take, in seconds. With none (the default) it
  // is built whole at the moment it was asked for; with a slice it is built over the frames
  // that follow, the scenes before it playing on, and takes their place in the frame it is
  // done (a host that draws gives one, so no frame waits for a whole scene).
  void SetLoadSlice(double seconds) { loadSlice_ = seconds; }
  // The slice a host that draws gives: room for the picture in a frame of 60 a second.
  static constexpr double kDrawingLoadSlice = 0.004;
  // An asynchronous load is being built over frames.
  bool LoadInProgress() const { return staged_ != nullptr; }
  void DontDestroyOnLoad(Node& node);
  // The loaded scenes, back to front: scenes in load order, then the survivors.
  std::vector<Scene*> Scenes() const;
  Scene* ActiveScene() const;
  // A path of the scripted driver's form, through every loaded scene.
  Node* Find(std::string_view path) const;
  template <class T>
  T* FindBehaviour() const {
    for (Behaviour* behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour)) return found;
    }
    return nullptr;
  }

  // Builds a template under `parent`; its behaviours are created and started at once.
  Node& Instantiate(const NodeTemplate& nodeTemplate, Node& parent);
  // Takes the object and everything below it out of the scene at once; their behaviours end
  // (with their routines) and the memory goes at the end of the current step.
  void Destroy(Node& node);
  // Counts the objects destroyed and moved between scenes: while it stands still, every object
  // that was in the tree still is (animations keep the objects they drive by address).
  uint64_t TreeChanges() const { return treeChanges_; }

  // Brings positions of travelling objects, animations and list layouts up to this moment.
  // They are functions of time, so a host that draws nothing may leave them until something
  // looks (a query, a touch, a picture) instead of bringing them along every frame.
  void SyncVisuals();
  void SetVisualsEveryFrame(bool everyFrame) { visualsEveryFrame_ = everyFrame; }
  void Render(Renderer& renderer);
  void RunGui(Gui& gui);

  // Touches at screen points in design units. `at` is when the touch did it, in seconds on any
  // steady clock the host keeps for all its touches (the speed of a drag is measured in it);
  // left out, the engine's real time.
  void PointerDown(Vec2 point, double at = -1);
  void PointerMove(Vec2 point, double at = -1);
  void PointerUp(Vec2 point, double at = -1);
  // The system took the touch away (a call, a system gesture): no tap, no fling.
  void PointerCancel();
  Node* ButtonAt(Vec2 point) const { return input_.ButtonAt(Scenes(), point); }

  // Used by the scene objects and the content builder.
  void Adopt(Behaviour& behaviour, Node& node, int order);
  void OnActiveChanged(Node& node, bool active);
  void AddList(Node& viewport);
  void OnMoverPlaced(Node& node);
  void AnimatorStarted(Animator& animator);
  // An animator's next show or hide may have come sooner than it said.
  void ShowOrHideDueChanged(const Animator& animator);
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);

 private:
  struct LoadRequest {
    int scene;
    std::shared_ptr<AsyncLoad> async;
  };

  // A scene being built over frames, out of sight until it is done.
  struct StagedLoad {
    LoadRequest request;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneConstruction> construction;
    bool built = false;
  };

  void AfterEvent();
  void ProcessLoads();
  void BuildStagedLoad();
  void FinishStagedLoad();
  void PerformLoad(const LoadRequest& request);
  void Unload(std::unique_ptr<Scene> scene);
  void StartBehaviours(std::vector<Behaviour*> created);
  void RunUpdates();
  void DestroyTree(Node& node);
  void CollectGarbage();
  void CollectGarbageSlice();
  void SyncFrameVisuals();
  void SampleAnimators();
  void SampleShowingOrHiding();
  void SweepAnimators();
  void LayoutLists();
  void LayoutList(Node& viewport);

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
  std::unique_ptr<StagedLoad> staged_;
  double loadSlice_ = 0;
  // The loaded scenes have been drawn since they were loaded.
  bool scenesShown_ = false;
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
