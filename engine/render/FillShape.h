#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image a partial fill shows, in the image's own unit square (0,0 its top left,
// 1,1 its bottom right), for hosts to cut their pictures with.
class FillShape {
 public:
  // A bar: horizontal fills grow from the left, vertical ones from the bottom. The whole
  // square for no fill (and for a radial one, which needs a fan).
  static Rect Bar(FillMethod method, float amount);
  // A ring or clock: a fan around the centre starting at the top, clockwise or not. The first
  // point is the centre and the others run along the square's edge; empty when nothing shows.
  static std::vector<Vec2> RadialFan(float amount, bool clockwise);
};

}  // namespace engine
