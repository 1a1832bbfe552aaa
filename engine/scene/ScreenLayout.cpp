/*
 * Turns a screen's shape into a design height and moves anchored nodes by their share of the
 * height beyond the shortest. Place first finds the shift of the nearest anchored ancestor, then
 * walks down the subtree passing the current shift along. Each anchored node remembers what it was
 * last moved by, so placing again after a height change doesn't add up.
 */
#include "engine/scene/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

float ScreenLayout::HeightFor(float width, float height) {
  // Written as negations so that NaN is turned away along with zero and negative sizes.
  if (!(width > 0) || !(height > 0)) return kShortest;
  return std::clamp(kWidth * height / width, kShortest, kTallest);
}

bool ScreenLayout::SetHeight(float height) {
  float held = std::isfinite(height) ? std::clamp(height, kShortest, kTallest) : kShortest;
  if (held == height_) return false;
  height_ = held;
  return true;
}

float ScreenLayout::Shift(ScreenAnchor anchor) const {
  float added = height_ - kShortest;
  switch (anchor) {
    case ScreenAnchor::kMiddle:
      return added / 2;
    case ScreenAnchor::kBottom:
      return added;
    case ScreenAnchor::kNone:
    case ScreenAnchor::kTop:
      break;
  }
  return 0;
}

void ScreenLayout::Place(Node& node) const {
  // What the nearest anchored ancestor moved everything below it by.
  float inherited = 0;
  for (const Node* up = node.Parent(); up; up = up->Parent()) {
    if (up->Anchor() != ScreenAnchor::kNone) {
      inherited = Shift(up->Anchor());
      break;
    }
  }
  Place(node, inherited);
}

void ScreenLayout::Place(Node& node, float inherited) const {
  float shift = inherited;
  if (node.anchor_ != ScreenAnchor::kNone) {
    shift = Shift(node.anchor_);
    // The parent's movement already carries this node: at height 2120 a bottom anchor under a
    // middle one adds only 200 - 100 = 100.
    float local = shift - inherited;
    if (local != node.anchorShift_) {
      Vec2 at = node.LocalPosition();
      node.SetLocalPosition({at.x, at.y + local - node.anchorShift_});
      node.anchorShift_ = local;
    }
  }
  for (const auto& child : node.Children())
    Place(*child, shift);
}

}  // namespace engine
