/*
 * Runs the engine's frame step and owns the scenes, the clocks and the lists of live behaviours,
 * animators and scroll lists. Those lists hold plain pointers into trees the scenes own, so
 * DestroyTree drops or nulls an object's entries before its memory goes. Destroy only parks an
 * object in graveyard_, and AfterEvent frees it once the current event is over, which lets loops
 * still under way read destroyed_. Scene loads and mover placements are likewise noted where they
 * happen and settled in AfterEvent.
 */
#include "engine/core/EngineCore.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/content/ContentError.h"
#include "engine/content/NodeTemplate.h"
#include "engine/physics/Mover.h"
#include "engine/render/Gui.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

// As a due moment this means nothing is due; negated it means due at once, as no clock reads less.
constexpr double kNoMoment = std::numeric_limits<double>::infinity();

// Lower order first; equals keep the order they came in (stable sort, upper bound).
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
  return a->ExecutionOrder() < b->ExecutionOrder();
}

}  // namespace

// Members initialise in the order the header declares them, so content_ and clips_ have to stay
// declared before builder_, which is handed both.
EngineCore::EngineCore(Engine& face, Platform platform, const BehaviourRegistry& registry,
                       std::string contentDirectory)
    : face_(face),
      platform_(std::move(platform)),
      registry_(registry),
      content_(std::move(contentDirectory)),
      physics_(face),
      builder_(face, content_, registry_, clips_),
      afterEvent_([this] { AfterEvent(); }) {
  for (const std::string& file : content_.ClipFiles())
    clips_.Add(content_.File(file), file);
}

// OnDestroy still runs for what is left, while the scheduler, physics and input members exist.
// DestroyTree leaves the child lists as they are, so walking them here is possible; Destroy would
// remove entries during the walk.
EngineCore::~EngineCore() {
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

// Goes past the queue: while booting_ is set AfterEvent leaves loads_ alone, so a load asked for
// by the first scene's Awake or Start waits for the first AfterEvent after boot.
void EngineCore::Boot(int firstScene) {
  booting_ = true;
  PerformLoad({firstScene, nullptr});
  booting_ = false;
}

// The opening AfterEvent settles what was asked for between frames. Visuals are synced once before
// the updates, so Update sees positions as of the frame's end, and again after the frame waiters,
// which may have changed them.
void EngineCore::Step(double realSeconds) {
  frameDelta_ = realSeconds;
  ++frameCount_;
  AfterEvent();
  scheduler_.RunUntil(scheduler_.RealTime() + realSeconds, afterEvent_);
  SyncFrameVisuals();
  RunUpdates();
  AfterEvent();
  scheduler_.ResumeFrameWaiters(afterEvent_);
  SyncFrameVisuals();
}

// Works on a copy, because a handler may create or destroy behaviours and so change behaviours_.
// Destroyed ones stay readable until the AfterEvent below.
void EngineCore::SetPaused(bool paused) {
  std::vector<Behaviour*> snapshot = behaviours_;
  for (Behaviour* behaviour : snapshot) {
    if (!behaviour->destroyed_) behaviour->OnApplicationPause(paused);
  }
  AfterEvent();
}

// The order matters: a load can place movers and destroys the old scene, so placements come after
// it and freeing comes last.
void EngineCore::AfterEvent() {
  // Most events load nothing, place no mover and destroy nothing.
  if (!booting_ && !loads_.empty()) ProcessLoads();
  if (placementsPending_) {
    // Cleared before resolving, so a mover placed during the call raises the flag again for the
    // next AfterEvent.
    placementsPending_ = false;
    physics_.ResolvePlacements();
  }
  if (!graveyard_.empty()) CollectGarbage();
}

// Scenes ---------------------------------------------------------------------------------

void EngineCore::LoadScene(int index) {
  // Only queued, as the caller may well be a behaviour of the scene about to be unloaded.
  loads_.push_back({index, nullptr});
}

std::shared_ptr<AsyncLoad> EngineCore::LoadSceneAsync(int index) {
  auto async = std::make_shared<AsyncLoad>();
  // The same object goes to the caller and into the queue; PerformLoad sets isDone on it after the
  // new scene's Awake and Start have run.
  async->scene = index;
  loads_.push_back({index, async});
  return async;
}

void EngineCore::ProcessLoads() {
  // A nested call made while PerformLoad is running returns here, and the outer loop picks up
  // whatever was queued meanwhile.
  if (loading_) return;
  while (!loads_.empty()) {
    // Copied out and erased first: behaviours run by PerformLoad may queue another load, and the
    // growing vector would invalidate a reference into it.
    LoadRequest request = loads_.front();
    loads_.erase(loads_.begin());
    PerformLoad(request);
  }
}

void EngineCore::PerformLoad(const LoadRequest& request) {
  loading_ = true;
  std::vector<std::unique_ptr<Scene>> old;
  // With scenes_ emptied first, an OnDestroy that calls Find or ActiveScene sees no half-unloaded
  // scene; only the survivors can still be found.
  old.swap(scenes_);
  for (auto& scene : old)
    Unload(std::move(scene));
  std::string file = content_.SceneFile(request.scene);
  // Drops the last extension, so "menu.scene" becomes "menu"; with no dot, rfind gives npos and
  // the whole name is kept.
  std::string name = file.substr(0, file.rfind('.'));
  // Listed before it is built, so that Awake and Start already get it from ActiveScene.
  scenes_.push_back(std::make_unique<Scene>(name, request.scene, &face_));
  StartBehaviours(builder_.BuildScene(*scenes_.back(), file));
  if (request.async) request.async->isDone = true;
  ++sceneLoads_;
  loading_ = false;
}

// Destroy takes the first child out of the root each time, so the loop ends when none is left,
// including any an OnDestroy adds. The nodes outlive the Scene in graveyard_, with their scene_
// already null.
void EngineCore::Unload(std::unique_ptr<Scene> scene) {
  while (scene->Root().ChildCount() > 0)
    Destroy(*scene->Root().Child(0));
}

void EngineCore::DontDestroyOnLoad(Node& node) {
  Node* top = &node;
  // Climbs until the parent is a scene root, the one node of a scene's tree without a parent. The
  // whole top object moves, not just the node given.
  while (top->Parent() && top->Parent()->Parent())
    top = top->Parent();
  if (!survivors_) survivors_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, &face_);
  // Nothing to do when it already survives, or when it has no parent and so is a root or detached.
  if (top->GetScene() == survivors_.get() || !top->Parent()) return;
  ++treeChanges_;
  top->SetParent(survivors_->Root());
}

// Survivors come last. Find therefore prefers the loaded scene, while a touch, where later hits
// replace earlier ones, prefers the survivors.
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
  // The behaviour must be fully constructed by now: typeid below has to see its final class, not a
  // base still under construction.
  behaviour.node_ = &node;
  behaviour.engine_ = &face_;
  behaviour.order_ = order;
  behaviour.sequence_ = nextBehaviour_++;
  // Execution order: by order, then by creation.
  auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), &behaviour, RunsBefore);
  // upper_bound inserts after equals: into orders 0, 0, 5 a new 0 goes third, behind the older
  // two.
  behaviours_.insert(at, &behaviour);
  if (idleTypes_.count(typeid(behaviour)) == 0) {
    at = std::upper_bound(updaters_.begin(), updaters_.end(), &behaviour, RunsBefore);
    updaters_.insert(at, &behaviour);
  }
}

// Each Awake runs before the first Start, so Start can rely on its neighbours being awake. Any
// call may destroy a later entry, hence the check before each one.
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
  // Behaviours made by an Update wait for the next frame; a buffer kept from frame to frame
  // holds the ones updating now.
  updating_.assign(updaters_.begin(), updaters_.end());
  bool idle = false;
  for (Behaviour* behaviour : updating_) {
    if (!behaviour->destroyed_ && behaviour->node_->ActiveInHierarchy()) {
      behaviour->Update();
      // Reading updates_ is valid even if Update destroyed its own object, which sits in
      // graveyard_ until the AfterEvent that follows in Step.
      idle = idle || !behaviour->updates_;
    }
  }
  updating_.clear();
  if (!idle) return;
  // What one behaviour of a kind showed holds for all of its kind, active or not.
  for (Behaviour* behaviour : updaters_) {
    if (!behaviour->updates_) idleTypes_.insert(typeid(*behaviour));
  }
  // Removes the whole kind at once, and Adopt consults idleTypes_ to keep later ones out. So
  // updates_ may turn false only for reasons that hold for the entire class.
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(),
                                 [this](const Behaviour* b) {
                                   return !b->updates_ || idleTypes_.count(typeid(*b)) != 0;
                                 }),
                  updaters_.end());
}

RoutineHandle EngineCore::StartRoutine(Behaviour& owner, Routine routine) {
  // Also covers OnDestroy: DestroyTree sets destroyed_ before calling it, so no routine can start
  // there.
  if (owner.destroyed_) return {};
  RoutineHandle handle = scheduler_.Start(std::move(routine));
  if (owner.destroyed_) {
    // The routine destroyed its own object before its first wait.
    scheduler_.Stop(handle);
    return handle;
  }
  owner.routines_.push_back(handle);
  // Prunes finished handles only after the list has outgrown twice its last pruned size, which
  // keeps the average cost per start small. From 0 the 17th handle triggers it; with 10 left
  // alive, the 37th.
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
  // A destroyed parent has a null scene_ and ends up here too, before anything is built.
  if (!scene) throw ContentError("cannot build " + nodeTemplate.Name() + " outside a scene");
  Node* created = nullptr;
  // Awake and Start have run by the time this returns, so the new object may already be destroyed;
  // the reference holds until graveyard_ is emptied.
  StartBehaviours(builder_.Instantiate(nodeTemplate, parent, *scene, created));
  return *created;
}

void EngineCore::Destroy(Node& node) {
  // A second call, for instance from the object's own OnDestroy, does nothing, and neither does
  // one on a scene root.
  if (node.destroyed_ || !node.parent_) return;
  ++treeChanges_;
  // Runs before the search among the siblings, because OnDestroy may add or remove some and shift
  // positions.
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

// Marks the node, then its behaviours, then its children. OnDestroy still has the node's engine
// and scene, as those are cleared last. Ownership is untouched: the caller decides when the memory
// goes.
void EngineCore::DestroyTree(Node& node) {
  node.destroyed_ = true;
  for (const auto& owned : node.behaviours_) {
    Behaviour& behaviour = *owned;
    if (behaviour.destroyed_) continue;
    behaviour.destroyed_ = true;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &behaviour),
                      behaviours_.end());
    updaters_.erase(std::remove(updaters_.begin(), updaters_.end(), &behaviour), updaters_.end());
    behaviour.OnDestroy();
    behaviour.StopAllRoutines();
  }
  physics_.Forget(node);
  input_.Forget(node);
  if (node.animator_) {
    // Nulled and not erased, as this may run inside a sampling loop that walks the list by index.
    auto at = std::find(animating_.begin(), animating_.end(), node.animator_.get());
    if (at != animating_.end()) {
      *at = nullptr;
      ++goneAnimators_;
    }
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
  graveyard_.clear();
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
  // Raises a flag only, so several placements within one event are resolved together in
  // AfterEvent.
  placementsPending_ = true;
  physics_.MoverPlaced(node);
}

void EngineCore::AnimatorStarted(Animator& animator) {
  // The listed flags keep a restarted animator from being entered twice; the sweeps clear them
  // when it leaves a list.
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
  // Lists come last because their layout reads the entries' sizes and active state, which
  // animators may just have changed.
  physics_.SyncPositions();
  SampleAnimators();
  LayoutLists();
}

void EngineCore::SyncFrameVisuals() {
  if (visualsEveryFrame_) {
    SyncVisuals();
    return;
  }
  // Animations that show or hide objects change what the game sees: they keep frame time
  // however nothing is drawn.
  SampleShowingOrHiding();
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
  // Drawing nothing, the whole list is swept only once half of it is gone.
  if (2 * goneAnimators_ > animating_.size()) SweepAnimators();
  // Both clocks must be short of their moments to skip. With game time 5 of 6 but real time 8 of
  // 7.5, sampling goes ahead.
  if (scheduler_.GameTime() < showOrHideDue_.game && scheduler_.RealTime() < showOrHideDue_.real)
    return;
  // Reset before the loop, not after: if sampling one animator makes another's moment come sooner,
  // the minus infinity set by ShowOrHideDueChanged survives the min below and the next frame looks
  // again.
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
    // The test also clears the flag of each animator it drops, so AnimatorStarted can list it
    // again later.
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
  // Brings a running fling up to the present before the offset is read below.
  list.Glide(scheduler_.RealTime());
  bool vertical = list.direction == ScrollDirection::kVertical;
  Vec2 view = viewport.Size();
  float across = vertical ? view.x : view.y;
  float along = vertical ? view.y : view.x;
  // At least one column, or the division below would be by zero and the line loop would not
  // advance.
  int columns = std::max(1, list.columns);
  // Width left for one column: across 340 with padding 10, spacing 10 and 3 columns gives (340 -
  // 20 - 20) / 3 = 100.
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
      // Positions count from the middle of the viewport. In the 340 wide example the columns are
      // centred at -110, 0 and 110.
      float a = -across / 2 + list.padding + static_cast<float>(i - first) * (cell + list.spacing) +
                cell / 2;
      if (columns == 1) a = 0;
      // With along 400, extent 10 and a line of 80 the centre is at -200 + 10 + 40 = -150; an
      // offset of 30 moves it to -180.
      float b = -along / 2 + extent + line / 2 - list.offset;
      items[i]->position_ = vertical ? Vec2{a, b} : Vec2{b, a};
      // position_ is written directly, so the node has to be told of the move here.
      items[i]->Moved();
    }
    extent += line;
  }
  extent += list.padding;
  // Content of 700 in a view of 400 scrolls up to 300; content shorter than the view does not
  // scroll.
  float maxOffset = std::max(0.0f, extent - along);
  bool beyond = list.offset > maxOffset;
  list.StopAtEnd(maxOffset);
  // The entries were placed with the old offset, so they are laid out again. This ends only
  // because StopAtEnd leaves the offset within maxOffset.
  if (beyond) LayoutList(viewport);
}

void EngineCore::Render(Renderer& renderer) {
  SyncVisuals();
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
  // The touch is tested against up-to-date positions. A negative time stands for now, here and in
  // the other pointer calls.
  SyncVisuals();
  double now = scheduler_.RealTime();
  input_.PointerDown(Scenes(), point, now, at < 0 ? now : at);
  AfterEvent();
}

void EngineCore::PointerMove(Vec2 point, double at) {
  // Tests no positions and invokes no button handlers, so it needs neither a sync nor AfterEvent.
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
