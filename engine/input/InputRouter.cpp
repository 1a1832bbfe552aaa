/*
 * Turns pointer events into button presses, clicks and list scrolling. A press records the button,
 * the list and the starting point; moves measure from that point, and the release decides whether
 * it was a click. Handlers may remove nodes, so the stored pointers rely on Forget being called
 * for a node that goes away.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace engine {

void InputRouter::Collect(Node& node, Vec2 point, bool clipped, Node*& top) {
  if (!node.ActiveSelf()) return;
  Rect rect = node.WorldRect();
  bool inside = rect.Contains(point);
  const Image* image = node.GetImage();
  // The last match wins, so children cover their parent and later siblings cover earlier ones.
  if (inside && !clipped && (node.GetButton() || (image && image->blocksTouches))) top = &node;
  // Entries of a list outside its viewport cannot be touched.
  bool childClipped = clipped || (node.GetScrollList() && !inside);
  for (const auto& child : node.Children())
    Collect(*child, point, childClipped, top);
}

Node* InputRouter::TopTarget(const std::vector<Scene*>& scenes, Vec2 point) const {
  Node* top = nullptr;
  for (Scene* scene : scenes) {
    for (const auto& child : scene->Root().Children())
      Collect(*child, point, false, top);
  }
  return top;
}

// A blocking image with no button above it gives null, which shields buttons in the nodes it
// covers.
Node* InputRouter::ButtonAt(const std::vector<Scene*>& scenes, Vec2 point) const {
  for (Node* at = TopTarget(scenes, point); at; at = at->Parent()) {
    if (at->GetButton()) return at;
  }
  return nullptr;
}

Node* InputRouter::ListAt(Node* hit) {
  for (Node* at = hit; at; at = at->Parent()) {
    if (at->GetScrollList()) return at;
  }
  return nullptr;
}

void InputRouter::PointerDown(const std::vector<Scene*>& scenes, Vec2 point) {
  Node* hit = TopTarget(scenes, point);
  Node* button = ButtonAt(scenes, point);
  downAt_ = point;
  dragging_ = false;
  dragList_ = ListAt(hit);
  dragStartOffset_ = dragList_ ? dragList_->GetScrollList()->offset : 0;
  pressed_ = button && button->GetButton()->interactable ? button : nullptr;
  // Comes last, so the touch state is complete if the handler leads to Forget.
  if (pressed_) pressed_->GetButton()->onPointerDown.Invoke();
}

void InputRouter::PointerMove(Vec2 point) {
  Vec2 moved = point - downAt_;
  // A move of (12, 16) is 20 long and still a tap; once dragging, coming back does not undo it.
  if (!dragging_ && std::hypot(moved.x, moved.y) < kDragThreshold) return;
  dragging_ = true;
  if (!dragList_) return;
  ScrollList& list = *dragList_->GetScrollList();
  float along = list.direction == ScrollDirection::kVertical ? moved.y : moved.x;
  // Measured from the start of the touch: offset 100 and a move of -30 give 130, and +150 stops at
  // 0.
  list.offset = std::max(0.0f, dragStartOffset_ - along);
}

void InputRouter::PointerUp(const std::vector<Scene*>& scenes, Vec2 point) {
  Node* pressed = pressed_;
  pressed_ = nullptr;
  dragList_ = nullptr;
  if (!pressed) return;
  pressed->GetButton()->onPointerUp.Invoke();
  if (dragging_ || pressed->IsDestroyed()) return;
  // Checked afresh, because the onPointerUp handler may have disabled or covered the button.
  if (ButtonAt(scenes, point) == pressed && pressed->GetButton()->interactable) {
    pressed->GetButton()->onClick.Invoke();
  }
}

// Matches this node only, not its descendants.
void InputRouter::Forget(const Node& node) {
  if (pressed_ == &node) pressed_ = nullptr;
  if (dragList_ == &node) dragList_ = nullptr;
}

}  // namespace engine
