#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

namespace engine {

class Engine;
class Scene;
struct Mover;
struct Trigger;

// A scene object: a name, an active flag, a place in its parent's children (sibling order is
// drawing order: later siblings are drawn on top), a rectangle, and optional parts (a label,
// an image, a button, an animator, a trigger area, a mover, a scroll list, behaviours).
//
// Position is the centre of the object relative to its parent's centre, in the parent's units,
// x to the right and y downwards; rotation is in degrees, clockwise.
class Node {
 public:
  explicit Node(std::string name = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Node* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::unique_ptr<Node> child);
  // Moves this object under another parent, last in its children.
  void SetParent(Node& parent);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first child with that name.
  Node* FindChild(std::string_view name) const;
  // A path below this object: names and "#N" (N-th child) separated by "/"; "" is itself.
  Node* Find(std::string_view path) const;
  // The path from the scene's top, for messages.
  std::string PathName() const;

  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) {
    scale_ = scale;
    Moved();
  }
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) {
    rotation_ = degrees;
    Moved();
  }

  // Where the object is on screen: its position, scale and rotation through all its parents.
  struct WorldPlace {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
  };
  WorldPlace World() const;
  Vec2 WorldPosition() const;
  Vec2 WorldScale() const;
  float WorldRotation() const;
  // The object's rectangle on screen (rotation aside).
  Rect WorldRect() const;
  // Converts a screen point into this object's own coordinates (its centre is 0,0).
  Vec2 WorldToLocal(Vec2 world) const;
  // Converts a point in this object's own coordinates to the screen.
  Vec2 LocalToWorld(Vec2 local) const;

  Label* GetLabel() const { return label_.get(); }
  Image* GetImage() const { return image_.get(); }
  Button* GetButton() const { return button_.get(); }
  Animator* GetAnimator() const { return animator_.get(); }
  ScrollList* GetScrollList() const { return scroll_.get(); }
  Trigger* GetTrigger() const { return trigger_.get(); }
  Mover* GetMover() const { return mover_.get(); }
  Label& AddLabel();
  Image& AddImage();
  Button& AddButton();
  Animator& AddAnimator();
  ScrollList& AddScrollList();
  Trigger& AddTrigger();
  Mover& AddMover();

  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
  Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour);
  template <class T>
  T* GetBehaviour() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }

  Engine* GetEngine() const { return engine_; }
  Scene* GetScene() const { return scene_; }
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class EngineCore;
  friend class PhysicsWorld;
  friend class Scene;

  void Attach(Engine* engine, Scene* scene);
  // The object's position, scale, rotation or parent changed: its world place and those below
  // it are worked out again when next asked. One whose place is not known has none known below.
  void Moved();
  void RefreshActive(bool parentActive);

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_;
  Vec2 size_{100, 100};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable WorldPlace world_;
  mutable bool worldKnown_ = false;
  // A trigger area or a belt: the physics keeps a list of those that are active.
  bool physicsArea_ = false;

  std::unique_ptr<Label> label_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<ScrollList> scroll_;
  std::unique_ptr<Trigger> trigger_;
  std::unique_ptr<Mover> mover_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;

  Engine* engine_ = nullptr;
  Scene* scene_ = nullptr;
};

}  // namespace engine
