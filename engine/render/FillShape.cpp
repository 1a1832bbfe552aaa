#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// The point of the square's edge in a direction from its centre; 0 degrees is straight up,
// positive angles turn clockwise.
Vec2 EdgePoint(float degrees, bool clockwise) {
  float radians = degrees * kPi / 180;
  Vec2 direction{std::sin(radians) * (clockwise ? 1.0f : -1.0f), -std::cos(radians)};
  float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return kCentre + direction * reach;
}

}  // namespace

Rect FillShape::Bar(FillMethod method, float amount) {
  float shown = std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::kHorizontal) return {{shown / 2, 0.5f}, {shown, 1}};
  if (method == FillMethod::kVertical) return {{0.5f, 1 - shown / 2}, {1, shown}};
  return {kCentre, {1, 1}};
}

std::vector<Vec2> FillShape::RadialFan(float amount, bool clockwise) {
  float sweep = std::clamp(amount, 0.0f, 1.0f) * 360;
  if (sweep <= 0) return {};
  std::vector<Vec2> fan{kCentre, {0.5f, 0}};
  // Corners lie straight on the edge, so the fan only bends there.
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    if (corner < sweep) fan.push_back(EdgePoint(corner, clockwise));
  }
  fan.push_back(EdgePoint(sweep, clockwise));
  return fan;
}

}  // namespace engine
