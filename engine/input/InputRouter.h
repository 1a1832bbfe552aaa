#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Node;
class Scene;

// Routes touches (and the mouse) to buttons: the topmost touchable object under the finger
// takes it, and the touch goes to the nearest button at or above it. A tap is a press and a
// release on the same button without dragging; dragging inside a scroll list scrolls it.
class InputRouter {
 public:
  // How far a finger may move before a touch becomes a drag, in design units.
  static constexpr float kDragThreshold = 24;

  // The button a touch at this screen point reaches, or nothing.
  Node* ButtonAt(const std::vector<Scene*>& scenes, Vec2 point) const;

  void PointerDown(const std::vector<Scene*>& scenes, Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(const std::vector<Scene*>& scenes, Vec2 point);
  bool Pressing() const { return pressed_ != nullptr; }
  // An object is going away: drop any touch that refers to it.
  void Forget(const Node& node);

 private:
  Node* TopTarget(const std::vector<Scene*>& scenes, Vec2 point) const;
  static void Collect(Node& node, Vec2 point, bool clipped, Node*& top);
  static Node* ListAt(Node* hit);

  Node* pressed_ = nullptr;
  Node* dragList_ = nullptr;
  Vec2 downAt_;
  float dragStartOffset_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
