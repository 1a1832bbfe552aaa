/*
 * Keeps a tree of scene objects in which each parent owns its children. Active state and the
 * engine and scene pointers are pushed down the tree as soon as they change. World placement is
 * pulled instead: a change only drops the cached places below it, and World() rebuilds them
 * through the parents when asked. A node moved to another parent goes through AddChild, so it
 * picks up all of these from its new place.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/physics/Mover.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float c = std::cos(degrees * kDegrees);
  float s = std::sin(degrees * kDegrees);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The whole text must be a number: "12" passes, while "", "2b" and "-1" fail.
bool ParseIndex(std::string_view text, size_t& index) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A node without a parent counts as under an active one only once it belongs to a scene.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
  RefreshActive(parentActive);
  if (engine_ && active && mover_) EngineCore::Of(*engine_).OnMoverPlaced(*this);
}

void Node::RefreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && engine_) {
    EngineCore::Of(*engine_).OnActiveChanged(*this, now);
    if (physicsArea_) engine_->GetPhysics().AreaActiveChanged();
  }
  // Children follow after this node has reported its own change, so parents are reported before
  // what lies below them.
  for (const auto& child : children_)
    child->RefreshActive(now);
}

void Node::Attach(Engine* engine, Scene* scene) {
  engine_ = engine;
  scene_ = scene;
  for (const auto& child : children_)
    child->Attach(engine, scene);
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *child;
  child->parent_ = this;
  child->Moved();
  children_.push_back(std::move(child));
  // The engine must be set before the active state is refreshed, because RefreshActive reports
  // changes only through engine_.
  added.Attach(engine_, scene_);
  added.RefreshActive(activeInHierarchy_);
  return added;
}

void Node::SetParent(Node& parent) {
  if (!parent_ || parent_ == &parent) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  // Ownership is taken out of the slot before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent.AddChild(std::move(self));
  if (engine_ && mover_) EngineCore::Of(*engine_).OnMoverPlaced(*this);
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  size_t from = SiblingIndex();
  // The index is the final place, counted after removal: in A B C D, moving A to 2 gives B C A D.
  // Larger values mean last.
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<long>(from));
  siblings.insert(siblings.begin() + static_cast<long>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    size_t index = 0;
    // Empty and "." segments stay where they are, so "a//b" equals "a/b". "#1" is the second
    // child, and "#x" is looked up as a plain name. A step that finds nothing ends the walk with
    // null.
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      at = at->parent_;
    } else if (segment[0] == '#' && ParseIndex(segment.substr(1), index)) {
      at = at->Child(index);
    } else {
      at = at->FindChild(segment);
    }
  }
  return const_cast<Node*>(at);
}

std::string Node::PathName() const {
  // The top object's name is left out below it: top/room/desk gives "room/desk".
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->PathName() + "/" + name_;
}

void Node::SetLocalPosition(Vec2 position) {
  position_ = position;
  Moved();
  // Comes after Moved(), so a world position read from here on is the new one.
  if (engine_ && mover_) EngineCore::Of(*engine_).OnMoverPlaced(*this);
}

void Node::SetSize(Vec2 size) {
  size_ = size;
}

Node::WorldPlace Node::World() const {
  if (worldKnown_) return world_;
  // Each child is placed by its parent's place, scale and rotation, and adds its own: the same
  // sums in the same order however often it is asked, kept until something above moves.
  WorldPlace place;
  if (parent_) {
    place = parent_->World();
    // The offset uses the parent's scale and rotation, before this node's own are added. With the
    // parent at (100,50), scale 2 and rotation 90, a child at (10,0) scales to (20,0), turns to
    // (0,20) and lands at (100,70).
    place.position =
        place.position +
        Rotate({position_.x * place.scale.x, position_.y * place.scale.y}, place.rotation);
  } else {
    place.position = position_;
  }
  place.scale = {place.scale.x * scale_.x, place.scale.y * scale_.y};
  place.rotation = place.rotation + rotation_;
  world_ = place;
  worldKnown_ = true;
  return place;
}

void Node::Moved() {
  // Stopping here is sound because World() fills in the parent before the child, so a known place
  // never sits below an unknown one.
  if (!worldKnown_) return;
  worldKnown_ = false;
  for (const auto& child : children_)
    child->Moved();
}

Vec2 Node::WorldScale() const {
  return World().scale;
}

float Node::WorldRotation() const {
  return World().rotation;
}

Vec2 Node::WorldPosition() const {
  return World().position;
}

Rect Node::WorldRect() const {
  WorldPlace place = World();
  // A negative scale mirrors the object, but its size stays positive.
  return {place.position, {size_.x * std::fabs(place.scale.x), size_.y * std::fabs(place.scale.y)}};
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  WorldPlace place = World();
  Vec2 scale = place.scale;
  // Undoes LocalToWorld in reverse order: shift, turn back, then divide by scale. An axis scaled
  // to zero gives 0.
  Vec2 offset = Rotate(world - place.position, -place.rotation);
  return {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0};
}

Vec2 Node::LocalToWorld(Vec2 local) const {
  WorldPlace place = World();
  Vec2 scale = place.scale;
  return place.position + Rotate({local.x * scale.x, local.y * scale.y}, place.rotation);
}

// Like the other single parts, a second call returns the existing one, so references handed out
// earlier stay valid.
Label& Node::AddLabel() {
  if (!label_) label_ = std::make_unique<Label>();
  return *label_;
}

Image& Node::AddImage() {
  if (!image_) image_ = std::make_unique<Image>();
  return *image_;
}

Button& Node::AddButton() {
  if (!button_) button_ = std::make_unique<Button>();
  return *button_;
}

Animator& Node::AddAnimator() {
  if (!animator_) animator_ = std::make_unique<Animator>(*this);
  return *animator_;
}

ScrollList& Node::AddScrollList() {
  if (!scroll_) scroll_ = std::make_unique<ScrollList>();
  return *scroll_;
}

Trigger& Node::AddTrigger() {
  if (!trigger_) trigger_ = std::make_unique<Trigger>();
  return *trigger_;
}

Mover& Node::AddMover() {
  if (!mover_) mover_ = std::make_unique<Mover>();
  return *mover_;
}

// Behaviours add up instead, even several of one type. The returned reference survives later
// additions, since the vector holds pointers.
Behaviour& Node::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
  behaviours_.push_back(std::move(behaviour));
  return *behaviours_.back();
}

}  // namespace engine
