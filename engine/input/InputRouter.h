#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Node;
class Scene;

// Routes touches (and the mouse) to buttons: the topmost touchable object under the finger
// takes it, and the touch goes to the nearest button at or above it. A tap is a press and a
// release on the same button without dragging; dragging inside a scroll list scrolls it, and
// letting go of it while moving flings it. A touch the system cancels (a call, a system
// gesture) ends its press without a tap and leaves the list where it is.
//
// `now` is the engine's real time in seconds, which a fling glides in; `at` is when the touch
// did it, on the host's own steady clock, which a drag's speed is measured in: a frame may
// bring several moves and the lift at once.
class InputRouter {
 public:
  // How far a finger may move before a touch becomes a drag, in design units.
  static constexpr float kDragThreshold = 24;
  // The last stretch of a drag whose speed a fling takes, in seconds.
  static constexpr double kFlingWindow = 0.1;
  // Released slower than this (design units a second), a list stays where it was let go.
  static constexpr float kMinFlingSpeed = 150;
  // No fling starts faster than this.
  static constexpr float kMaxFlingSpeed = 12000;

  // The button a touch at this screen point reaches, or nothing.
  Node* ButtonAt(const std::vector<Scene*>& scenes, Vec2 point) const;

  void PointerDown(const std::vector<Scene*>& scenes, Vec2 point, double now, double at);
  void PointerMove(Vec2 point, double at);
  void PointerUp(const std::vector<Scene*>& scenes, Vec2 point, double now, double at);
  void PointerCancel();
  bool Pressing() const { return pressed_ != nullptr; }
  // An object is going away: drop any touch that refers to it.
  void Forget(const Node& node);

 private:
  struct Sample {
    double at;
    float along;  // the finger's place along the dragged list's direction
  };

  struct Hit {
    Node* top = nullptr;   // the topmost touchable object
    Node* list = nullptr;  // the topmost list viewport
  };

  Hit HitAt(const std::vector<Scene*>& scenes, Vec2 point) const;
  Node* TopTarget(const std::vector<Scene*>& scenes, Vec2 point) const;
  static void Collect(Node& node, Vec2 point, bool clipped, Hit& hit);
  static Node* ListAt(Node* hit);
  float Along(Vec2 point) const;
  void Record(Vec2 point, double at);
  // The finger's speed over the last stretch of the drag, in design units a second.
  float ReleaseSpeed() const;
  void EndTouch();

  Node* pressed_ = nullptr;
  Node* dragList_ = nullptr;
  Vec2 downAt_;
  float dragStartOffset_ = 0;
  bool dragging_ = false;
  // A touch that caught a gliding list only stops it: its release is no tap.
  bool caughtList_ = false;
  std::vector<Sample> samples_;
};

}  // namespace engine
