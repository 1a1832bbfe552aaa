#include "engine/core/EngineCore.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <typeinfo>

#include "engine/content/ContentError.h"
#include "engine/content/NodeTemplate.h"
#include "engine/physics/Mover.h"
#include "engine/render/Gui.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

constexpr double kNoMoment = std::numeric_limits<double>::infinity();

// Lower order first; equals keep the order they came in (stable sort, upper bound).
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
  return a->ExecutionOrder() < b->ExecutionOrder();
}

}  // namespace

EngineCore::EngineCore(Engine& face, Platform platform, const BehaviourRegistry& registry,
                       std::string contentDirectory)
    : face_(face),
      platform_(std::move(platform)),
      registry_(registry),
      content_(std::move(contentDirectory)),
      physics_(face),
      builder_(face, content_, registry_, clips_),
      afterEvent_([this] { AfterEvent(); }) {
  // The clip files are read when a scene first names a clip (the boot scene names none).
}

EngineCore::~EngineCore() {
  // A scene still being built never started: nothing of it is registered anywhere.
  staged_.reset();
  for (auto& scene : scenes_) {
    for (const auto& top : scene->Root().Children())
      DestroyTree(*top);
  }
  if (survivors_) {
    for (const auto& top : survivors_->Root().Children())
      DestroyTree(*top);
  }
  scenes_.clear();
  survivors_.reset();
  graveyard_.clear();
}

void EngineCore::Boot(int firstScene) {
  booting_ = true;
  PerformLoad({firstScene, nullptr});
  booting_ = false;
}

void EngineCore::Step(double realSeconds) {
  frameDelta_ = realSeconds;
  ++frameCount_;
  if (!graveyard_.empty() && loadSlice_ > 0) CollectGarbageSlice();
  if (staged_) BuildStagedLoad();
  AfterEvent();
  scheduler_.RunUntil(scheduler_.RealTime() + realSeconds, afterEvent_);
  SyncFrameVisuals();
  RunUpdates();
  AfterEvent();
  scheduler_.ResumeFrameWaiters(afterEvent_);
  SyncFrameVisuals();
}

void EngineCore::SetPaused(bool paused) {
  std::vector<Behaviour*> snapshot = behaviours_;
  for (Behaviour* behaviour : snapshot) {
    if (!behaviour->destroyed_) behaviour->OnApplicationPause(paused);
  }
  AfterEvent();
}

void EngineCore::AfterEvent() {
  // Most events load nothing, place no mover and destroy nothing.
  if (!booting_ && !loads_.empty()) ProcessLoads();
  if (placementsPending_) {
    placementsPending_ = false;
    physics_.ResolvePlacements();
  }
  if (!graveyard_.empty()) CollectGarbage();
}

// Scenes ---------------------------------------------------------------------------------

void EngineCore::LoadScene(int index) {
  loads_.push_back({index, nullptr});
}

std::shared_ptr<AsyncLoad> EngineCore::LoadSceneAsync(int index) {
  auto async = std::make_shared<AsyncLoad>();
  async->scene = index;
  loads_.push_back({index, async});
  return async;
}

void EngineCore::ProcessLoads() {
  if (loading_ || staged_) return;
  while (!loads_.empty()) {
    LoadRequest request = loads_.front();
    loads_.erase(loads_.begin());
    if (request.async && loadSlice_ > 0) {
      // Built from now on, a slice a frame; loads asked for after it wait for it.
      std::string file = content_.SceneFile(request.scene);
      std::string name = file.substr(0, file.rfind('.'));
      staged_ = std::make_unique<StagedLoad>();
      staged_->request = request;
      staged_->scene = std::make_unique<Scene>(name, request.scene, &face_);
      staged_->construction = builder_.Begin(*staged_->scene, file);
      staged_->construction->showAsBuilt = true;
      // Its first top object at once (built last first: the cover), so the frame that asked
      // already shows it.
      Scene& scene = *staged_->scene;
      builder_.Continue(*staged_->construction, [&scene] { return scene.Root().ChildCount() > 0; });
      return;
    }
    PerformLoad(request);
  }
}

void EngineCore::FinishLoadsWhole() {
  AfterEvent();
  // Putting a scene in place may ask for the next (the boot scene asks for the main scene).
  while (staged_) {
    if (!staged_->built) builder_.Continue(*staged_->construction, [] { return false; });
    staged_->built = true;
    FinishStagedLoad();
  }
}

void EngineCore::BuildStagedLoad() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  const auto slice = std::chrono::duration<double>(loadSlice_);
  auto outOfTime = [&] { return Clock::now() - started >= slice; };
  if (!staged_->built) {
    if (!builder_.Continue(*staged_->construction, outOfTime)) return;
    staged_->built = true;
    // Putting the scene in place binds and starts it: a frame of its own unless time is left.
    if (outOfTime()) return;
  }
  FinishStagedLoad();
}

void EngineCore::FinishStagedLoad() {
  std::unique_ptr<StagedLoad> staged = std::move(staged_);
  loading_ = true;
  std::vector<std::unique_ptr<Scene>> old;
  old.swap(scenes_);
  for (auto& scene : old)
    Unload(std::move(scene));
  scenes_.push_back(std::move(staged->scene));
  std::vector<Behaviour*> created = builder_.Finish(*staged->construction);
  PlaceOnScreen(scenes_.back()->Root());
  StartBehaviours(std::move(created));
  scenesShown_ = false;
  staged->request.async->isDone = true;
  ++sceneLoads_;
  loading_ = false;
  // Loads asked for meanwhile, and by the new scene's own steps.
  ProcessLoads();
}

void EngineCore::PerformLoad(const LoadRequest& request) {
  loading_ = true;
  std::vector<std::unique_ptr<Scene>> old;
  old.swap(scenes_);
  for (auto& scene : old)
    Unload(std::move(scene));
  std::string file = content_.SceneFile(request.scene);
  std::string name = file.substr(0, file.rfind('.'));
  scenes_.push_back(std::make_unique<Scene>(name, request.scene, &face_));
  std::vector<Behaviour*> created = builder_.BuildScene(*scenes_.back(), file);
  // In place before anything starts: a creation step may read where an object is.
  PlaceOnScreen(scenes_.back()->Root());
  StartBehaviours(std::move(created));
  scenesShown_ = false;
  if (request.async) request.async->isDone = true;
  ++sceneLoads_;
  loading_ = false;
}

void EngineCore::Unload(std::unique_ptr<Scene> scene) {
  while (scene->Root().ChildCount() > 0)
    Destroy(*scene->Root().Child(0));
}

void EngineCore::DontDestroyOnLoad(Node& node) {
  Node* top = &node;
  while (top->Parent() && top->Parent()->Parent())
    top = top->Parent();
  if (!survivors_) survivors_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, &face_);
  if (top->GetScene() == survivors_.get() || !top->Parent()) return;
  ++treeChanges_;
  top->SetParent(survivors_->Root());
}

std::vector<Scene*> EngineCore::Scenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : scenes_)
    scenes.push_back(scene.get());
  if (survivors_) scenes.push_back(survivors_.get());
  return scenes;
}

Scene* EngineCore::ActiveScene() const {
  return scenes_.empty() ? nullptr : scenes_.back().get();
}

Node* EngineCore::Find(std::string_view path) const {
  for (Scene* scene : Scenes()) {
    if (Node* found = scene->Find(path)) return found;
  }
  return nullptr;
}

// Behaviours -----------------------------------------------------------------------------

void EngineCore::Adopt(Behaviour& behaviour, Node& node, int order) {
  behaviour.node_ = &node;
  behaviour.engine_ = &face_;
  behaviour.order_ = order;
  behaviour.sequence_ = nextBehaviour_++;
  // Execution order: by order, then by creation.
  auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), &behaviour, RunsBefore);
  behaviours_.insert(at, &behaviour);
  if (idleTypes_.count(typeid(behaviour)) == 0) {
    at = std::upper_bound(updaters_.begin(), updaters_.end(), &behaviour, RunsBefore);
    updaters_.insert(at, &behaviour);
    updatersChanged_ = true;
  }
}

void EngineCore::StartBehaviours(std::vector<Behaviour*> created) {
  std::stable_sort(created.begin(), created.end(), RunsBefore);
  for (Behaviour* behaviour : created) {
    if (!behaviour->destroyed_) behaviour->Awake();
  }
  for (Behaviour* behaviour : created) {
    if (!behaviour->destroyed_) behaviour->Start();
  }
}

void EngineCore::RunUpdates() {
  // Behaviours made by an Update wait for the next frame: the frame walks a copy of the list,
  // made again only after the list changed (a behaviour destroyed meanwhile has left it, so the
  // copy never holds one that is gone by the next frame).
  if (updatersChanged_) {
    updating_.assign(updaters_.begin(), updaters_.end());
    updatersChanged_ = false;
  }
  bool idle = false;
  for (Behaviour* behaviour : updating_) {
    if (!behaviour->destroyed_ && behaviour->node_->ActiveInHierarchy()) {
      behaviour->Update();
      idle = idle || !behaviour->updates_;
    }
  }
  if (!idle) return;
  // What one behaviour of a kind showed holds for all of its kind, active or not.
  for (Behaviour* behaviour : updaters_) {
    if (!behaviour->updates_) idleTypes_.insert(typeid(*behaviour));
  }
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(),
                                 [this](const Behaviour* b) {
                                   return !b->updates_ || idleTypes_.count(typeid(*b)) != 0;
                                 }),
                  updaters_.end());
  updatersChanged_ = true;
}

RoutineHandle EngineCore::StartRoutine(Behaviour& owner, Routine routine) {
  if (owner.destroyed_) return {};
  RoutineHandle handle = scheduler_.Start(std::move(routine));
  if (owner.destroyed_) {
    // The routine destroyed its own object before its first wait.
    scheduler_.Stop(handle);
    return handle;
  }
  owner.routines_.push_back(handle);
  if (owner.routines_.size() > 2 * owner.routinesAtLastPrune_ + 16) {
    auto& routines = owner.routines_;
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [this](RoutineHandle h) { return !scheduler_.IsAlive(h); }),
                   routines.end());
    owner.routinesAtLastPrune_ = routines.size();
  }
  return handle;
}

// Objects --------------------------------------------------------------------------------

Node& EngineCore::Instantiate(const NodeTemplate& nodeTemplate, Node& parent) {
  Scene* scene = parent.GetScene();
  if (!scene) throw ContentError("cannot build " + nodeTemplate.Name() + " outside a scene");
  Node* created = nullptr;
  std::vector<Behaviour*> behaviours = builder_.Instantiate(nodeTemplate, parent, *scene, created);
  PlaceOnScreen(*created);
  StartBehaviours(std::move(behaviours));
  return *created;
}

void EngineCore::SetScreenHeight(float height) {
  if (!screen_.SetHeight(height)) return;
  for (Scene* scene : Scenes())
    screen_.Place(scene->Root());
}

void EngineCore::Destroy(Node& node) {
  if (node.destroyed_ || !node.parent_) return;
  ++treeChanges_;
  DestroyTree(node);
  Node* parent = node.parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&node](const std::unique_ptr<Node>& n) { return n.get() == &node; });
  graveyard_.push_back(std::move(*it));
  siblings.erase(it);
  node.parent_ = nullptr;
  node.Moved();
}

void EngineCore::DestroyTree(Node& node) {
  node.destroyed_ = true;
  for (const auto& owned : node.behaviours_) {
    Behaviour& behaviour = *owned;
    if (behaviour.destroyed_) continue;
    behaviour.destroyed_ = true;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &behaviour),
                      behaviours_.end());
    updaters_.erase(std::remove(updaters_.begin(), updaters_.end(), &behaviour), updaters_.end());
    updatersChanged_ = true;
    behaviour.OnDestroy();
    behaviour.StopAllRoutines();
  }
  physics_.Forget(node);
  input_.Forget(node);
  // Only an animator on the lists is looked for in them (a scene has hundreds at rest).
  if (node.animator_ && node.animator_->listed_) {
    auto at = std::find(animating_.begin(), animating_.end(), node.animator_.get());
    if (at != animating_.end()) {
      *at = nullptr;
      ++goneAnimators_;
    }
  }
  if (node.animator_ && node.animator_->listedShowingOrHiding_) {
    std::replace(showingOrHiding_.begin(), showingOrHiding_.end(), node.animator_.get(),
                 static_cast<Animator*>(nullptr));
  }
  if (node.scroll_) lists_.erase(std::remove(lists_.begin(), lists_.end(), &node), lists_.end());
  for (const auto& child : node.children_)
    DestroyTree(*child);
  node.activeInHierarchy_ = false;
  node.engine_ = nullptr;
  node.scene_ = nullptr;
}

void EngineCore::CollectGarbage() {
  // With a load slice the memory goes a slice a frame instead (CollectGarbageSlice): a room
  // going is thousands of objects.
  if (loadSlice_ <= 0) graveyard_.clear();
}

void EngineCore::CollectGarbageSlice() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  const auto slice = std::chrono::duration<double>(loadSlice_ / 4);
  constexpr size_t kObjectsBetweenLooks = 64;
  for (size_t freed = 1; !graveyard_.empty(); ++freed) {
    // Each object alone: its children wait their turn.
    std::unique_ptr<Node> node = std::move(graveyard_.back());
    graveyard_.pop_back();
    for (auto& child : node->children_)
      graveyard_.push_back(std::move(child));
    node->children_.clear();
    node.reset();
    if (freed % kObjectsBetweenLooks == 0 && Clock::now() - started >= slice) return;
  }
}

// Notifications from objects -------------------------------------------------------------

void EngineCore::OnActiveChanged(Node& node, bool active) {
  if (Animator* animator = node.GetAnimator()) {
    if (active) {
      animator->OnBecameActive();
    } else {
      animator->OnBecameInactive();
    }
  }
  if (!active && node.GetMover()) physics_.StopTravel(node);
}

void EngineCore::AddList(Node& viewport) {
  lists_.push_back(&viewport);
}

void EngineCore::OnMoverPlaced(Node& node) {
  placementsPending_ = true;
  physics_.MoverPlaced(node);
}

void EngineCore::AnimatorStarted(Animator& animator) {
  if (!animator.listed_) {
    animator.listed_ = true;
    animating_.push_back(&animator);
  }
  if (animator.ShowsOrHides() && !animator.listedShowingOrHiding_) {
    animator.listedShowingOrHiding_ = true;
    showingOrHiding_.push_back(&animator);
    ShowOrHideDueChanged(animator);
  }
}

// Visuals --------------------------------------------------------------------------------

void EngineCore::SyncVisuals() {
  physics_.SyncPositions();
  SampleAnimators();
  LayoutLists();
}

void EngineCore::SampleAnimators() {
  // Sampling may start animators (they join the end and wait for the next sampling) or destroy
  // them (they become nulls), so the list is walked by index up to its length at the start.
  const size_t count = animating_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Animator* animator = animating_[i]) animator->Sample();
  }
  SweepAnimators();
}

void EngineCore::SampleShowingOrHiding() {
  if (SweepDue()) SweepAnimators();
  if (!ShowOrHideDue()) return;
  showOrHideDue_ = {kNoMoment, kNoMoment};
  const size_t count = showingOrHiding_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = showingOrHiding_[i];
    if (!animator) continue;
    sampling_ = animator;
    animator->SampleShowOrHide();
    sampling_ = nullptr;
    double& due = animator->unscaledTime ? showOrHideDue_.real : showOrHideDue_.game;
    due = std::min(due, animator->ShowOrHideDue());
  }
  auto stopsShowing = [](Animator* a) {
    if (!a) return true;
    if (a->ShowsOrHides()) return false;
    a->listedShowingOrHiding_ = false;
    return true;
  };
  showingOrHiding_.erase(
      std::remove_if(showingOrHiding_.begin(), showingOrHiding_.end(), stopsShowing),
      showingOrHiding_.end());
}

void EngineCore::SweepAnimators() {
  auto gone = [](Animator* a) {
    if (!a) return true;
    if (a->IsPlaying()) return false;
    a->listed_ = false;
    return true;
  };
  animating_.erase(std::remove_if(animating_.begin(), animating_.end(), gone), animating_.end());
  goneAnimators_ = 0;
}

void EngineCore::ShowOrHideDueChanged(const Animator& animator) {
  // The one being sampled is asked for its moment afterwards.
  if (&animator != sampling_) showOrHideDue_ = {-kNoMoment, -kNoMoment};
}

void EngineCore::LayoutLists() {
  // A handful of short lists: laying them all out is cheaper than tracking changes.
  for (Node* viewport : lists_) {
    if (viewport->ActiveInHierarchy()) LayoutList(*viewport);
  }
}

void EngineCore::LayoutList(Node& viewport) {
  ScrollList& list = *viewport.GetScrollList();
  Node* content = viewport.Child(0);
  if (!content) return;
  list.Glide(scheduler_.RealTime());
  bool vertical = list.direction == ScrollDirection::kVertical;
  Vec2 view = viewport.Size();
  float across = vertical ? view.x : view.y;
  float along = vertical ? view.y : view.x;
  int columns = std::max(1, list.columns);
  float cell = (across - 2 * list.padding - (columns - 1) * list.spacing) / columns;
  std::vector<Node*> items;
  for (const auto& child : content->Children()) {
    if (child->ActiveSelf()) items.push_back(child.get());
  }
  float extent = list.padding;
  for (size_t first = 0; first < items.size(); first += static_cast<size_t>(columns)) {
    size_t last = std::min(items.size(), first + static_cast<size_t>(columns));
    float line = 0;
    for (size_t i = first; i < last; ++i) {
      Vec2 size = items[i]->Size();
      line = std::max(line, vertical ? size.y : size.x);
    }
    if (first > 0) extent += list.spacing;
    for (size_t i = first; i < last; ++i) {
      float a = -across / 2 + list.padding + static_cast<float>(i - first) * (cell + list.spacing) +
                cell / 2;
      if (columns == 1) a = 0;
      float b = -along / 2 + extent + line / 2 - list.offset;
      items[i]->position_ = vertical ? Vec2{a, b} : Vec2{b, a};
      items[i]->Moved();
    }
    extent += line;
  }
  extent += list.padding;
  float maxOffset = std::max(0.0f, extent - along);
  bool beyond = list.offset > maxOffset;
  list.StopAtEnd(maxOffset);
  if (beyond) LayoutList(viewport);
}

void EngineCore::Render(Renderer& renderer) {
  SyncVisuals();
  // A scene being built shows what of it is whole, still (it has not started), in place of
  // scenes that were never on screen: on a room change the boot scene comes and goes unseen
  // and no picture is made for its sky, as the main scene's loading overlay, built first,
  // covers the rest while it is made. Scenes already shown (the boot cover at start) stay.
  if (staged_ && !scenesShown_ && staged_->scene->Root().ChildCount() > 0) {
    std::vector<Scene*> drawn{staged_->scene.get()};
    if (survivors_) drawn.push_back(survivors_.get());
    SceneRenderer::Draw(drawn, renderer);
    return;
  }
  scenesShown_ = true;
  SceneRenderer::Draw(Scenes(), renderer);
}

void EngineCore::RunGui(Gui& gui) {
  std::vector<Behaviour*> snapshot = behaviours_;
  for (Behaviour* behaviour : snapshot) {
    if (!behaviour->destroyed_ && behaviour->node_->ActiveInHierarchy()) behaviour->OnGUI(gui);
  }
}

// Touches --------------------------------------------------------------------------------

void EngineCore::PointerDown(Vec2 point, double at) {
  SyncVisuals();
  double now = scheduler_.RealTime();
  input_.PointerDown(Scenes(), point, now, at < 0 ? now : at);
  AfterEvent();
}

void EngineCore::PointerMove(Vec2 point, double at) {
  input_.PointerMove(point, at < 0 ? scheduler_.RealTime() : at);
}

void EngineCore::PointerUp(Vec2 point, double at) {
  SyncVisuals();
  double now = scheduler_.RealTime();
  input_.PointerUp(Scenes(), point, now, at < 0 ? now : at);
  AfterEvent();
}

void EngineCore::PointerCancel() {
  input_.PointerCancel();
  AfterEvent();
}

}  // namespace engine
