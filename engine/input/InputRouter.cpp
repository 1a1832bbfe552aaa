/*
 * Turns one pointer's down, move and up into button events and list scrolling. PointerDown picks
 * the pressed button and the list to drag, PointerMove shifts that list's offset and records
 * samples, and PointerUp may turn the samples into a fling and decides whether the press was a
 * click. Pressed button and dragged list are borrowed node pointers, so Forget must be called for
 * a node before it is freed.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Enough of a drag's last moves to cover the fling window at any frame rate a phone has.
constexpr size_t kSamplesKept = 16;

}  // namespace

// Walks depth first and lets later hits overwrite earlier ones, so children win over parents and
// later siblings over earlier. Children are tested even when the point misses their parent, unless
// a list clips them.
void InputRouter::Collect(Node& node, Vec2 point, bool clipped, Hit& hit) {
  if (!node.ActiveSelf()) return;
  Rect rect = node.WorldRect();
  bool inside = rect.Contains(point);
  const Image* image = node.GetImage();
  if (inside && !clipped && (node.GetButton() || (image && image->blocksTouches))) {
    hit.top = &node;
  }
  if (inside && !clipped && node.GetScrollList()) hit.list = &node;
  // Entries of a list outside its viewport cannot be touched.
  bool childClipped = clipped || (node.GetScrollList() && !inside);
  for (const auto& child : node.Children())
    Collect(*child, point, childClipped, hit);
}

InputRouter::Hit InputRouter::HitAt(const std::vector<Scene*>& scenes, Vec2 point) const {
  Hit hit;
  for (Scene* scene : scenes) {
    for (const auto& child : scene->Root().Children())
      Collect(*child, point, false, hit);
  }
  return hit;
}

Node* InputRouter::TopTarget(const std::vector<Scene*>& scenes, Vec2 point) const {
  return HitAt(scenes, point).top;
}

// Climbs from the topmost target, so a touch on an image inside a button counts for the button,
// while a blocking image with no button above it yields null.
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

// Needs dragList_ to be set.
float InputRouter::Along(Vec2 point) const {
  bool vertical = dragList_->GetScrollList()->direction == ScrollDirection::kVertical;
  return vertical ? point.y : point.x;
}

void InputRouter::Record(Vec2 point, double at) {
  if (!dragList_) return;
  // Moves at one moment: the last of them stands for it.
  if (!samples_.empty() && samples_.back().at >= at) {
    // Keeps the earlier time, so sample times strictly increase and ReleaseSpeed cannot divide by
    // zero.
    samples_.back().along = Along(point);
    return;
  }
  if (samples_.size() == kSamplesKept) samples_.erase(samples_.begin());
  samples_.push_back({at, Along(point)});
}

// Average speed from the oldest sample inside the window to the last. If those are 110 at 0.05 s
// and 140 at 0.10 s, the result is 30 / 0.05 = 600. A finger that rested before release leaves
// only the last sample in the window and gives 0.
float InputRouter::ReleaseSpeed() const {
  if (samples_.size() < 2) return 0;
  const Sample& last = samples_.back();
  const Sample* from = nullptr;
  for (const Sample& sample : samples_) {
    if (last.at - sample.at <= kFlingWindow) {
      from = &sample;
      break;
    }
  }
  if (!from || from == &last) return 0;
  return static_cast<float>((last.along - from->along) / (last.at - from->at));
}

void InputRouter::PointerDown(const std::vector<Scene*>& scenes, Vec2 point, double now,
                              double at) {
  Hit hit = HitAt(scenes, point);
  Node* button = ButtonAt(scenes, point);
  downAt_ = point;
  dragging_ = false;
  caughtList_ = false;
  samples_.clear();
  // A list takes a drag that starts on an entry or, with nothing touchable there, between them.
  dragList_ = hit.top ? ListAt(hit.top) : hit.list;
  if (dragList_) {
    ScrollList& list = *dragList_->GetScrollList();
    // Glides to the present first, so the list stops where it is now. Flinging has to be read
    // before StopFling; a touch that caught a moving list will not click.
    list.Glide(now);
    caughtList_ = list.Flinging();
    list.StopFling();
    Record(point, at);
  }
  dragStartOffset_ = dragList_ ? dragList_->GetScrollList()->offset : 0;
  pressed_ = button && button->GetButton()->interactable ? button : nullptr;
  if (pressed_) pressed_->GetButton()->onPointerDown.Invoke();
}

void InputRouter::PointerMove(Vec2 point, double at) {
  Record(point, at);
  Vec2 moved = point - downAt_;
  // Once past the threshold the touch stays a drag even if the finger returns, and with no list it
  // still rules out a click.
  if (!dragging_ && std::hypot(moved.x, moved.y) < kDragThreshold) return;
  dragging_ = true;
  if (!dragList_) return;
  ScrollList& list = *dragList_->GetScrollList();
  float along = list.direction == ScrollDirection::kVertical ? moved.y : moved.x;
  // From offset 100, a move of -30 gives 130 and a move of 150 gives 0. The far end is limited
  // later, when the list is laid out.
  list.offset = std::max(0.0f, dragStartOffset_ - along);
}

void InputRouter::PointerUp(const std::vector<Scene*>& scenes, Vec2 point, double now, double at) {
  if (dragging_ && dragList_) {
    Record(point, at);
    // The finger moves one way, the entries with it: the offset runs the other way.
    float speed = -ReleaseSpeed();
    if (std::fabs(speed) >= kMinFlingSpeed) {
      speed = std::clamp(speed, -kMaxFlingSpeed, kMaxFlingSpeed);
      dragList_->GetScrollList()->Fling(speed, now);
    }
  }
  Node* pressed = pressed_;
  bool caught = caughtList_;
  // Ends the touch before any handler runs, hence the copies above. It leaves dragging_ alone,
  // which is still read below.
  EndTouch();
  if (!pressed) return;
  pressed->GetButton()->onPointerUp.Invoke();
  // The release handler may have destroyed the button. A click also needs the same button under
  // the finger, interactable still.
  if (dragging_ || caught || pressed->IsDestroyed()) return;
  if (ButtonAt(scenes, point) == pressed && pressed->GetButton()->interactable) {
    pressed->GetButton()->onClick.Invoke();
  }
}

void InputRouter::PointerCancel() {
  Node* pressed = pressed_;
  EndTouch();
  // The press ends (a held button lets go) but nothing is tapped.
  if (pressed) pressed->GetButton()->onPointerUp.Invoke();
}

void InputRouter::EndTouch() {
  pressed_ = nullptr;
  dragList_ = nullptr;
  caughtList_ = false;
  samples_.clear();
}

// With the pressed node forgotten, the coming release invokes no handlers.
void InputRouter::Forget(const Node& node) {
  if (pressed_ == &node) pressed_ = nullptr;
  if (dragList_ == &node) {
    dragList_ = nullptr;
    samples_.clear();
  }
}

}  // namespace engine
