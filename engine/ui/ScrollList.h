#pragma once

namespace engine {

class Node;

enum class ScrollDirection { kVertical, kHorizontal };

// A scrolling list: the object is the viewport, its first child holds the entries, which are
// laid out in sibling order (rows for a vertical list, columns for a horizontal one, `columns`
// entries side by side) and clipped to the viewport.
//
// Let go while moving, a list flings: it glides on, slowing down as a phone's lists do, until it
// comes to rest or meets an end. The glide is a function of the time since the release, so a
// host that lays the list out late finds it where it would have been.
struct ScrollList {
  // How quickly a fling slows: its speed falls by e every 1 / kFlingFriction seconds.
  static constexpr float kFlingFriction = 3;
  // Slower than this (design units a second) a fling is over.
  static constexpr float kFlingRestSpeed = 20;

  ScrollDirection direction = ScrollDirection::kVertical;
  float spacing = 0;
  float padding = 0;
  int columns = 1;
  float offset = 0;

  void ResetScroll() {
    offset = 0;
    StopFling();
  }

  // Glides on from the current offset at `velocity` (design units a second, along the offset)
  // from the real moment `now`.
  void Fling(float velocity, double now);
  void StopFling() { flingVelocity_ = 0; }
  bool Flinging() const { return flingVelocity_ != 0; }
  // Brings the offset along the fling to the real moment `now`; the fling ends at the start of
  // the list and at rest. A fling also ends when someone else has moved the offset meanwhile.
  void Glide(double now);
  // The list's far end: a fling that reaches it stops there.
  void StopAtEnd(float maxOffset);

 private:
  float flingVelocity_ = 0;
  float flingFrom_ = 0;
  double flingStart_ = 0;
  float glidedTo_ = 0;
};

}  // namespace engine
