#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod { kNone, kHorizontal, kVertical, kRadial };

// An image: a sprite drawn in the object's rectangle, tinted, and optionally only partly filled
// (a bar filling from the left, a ring filling clockwise from the top).
struct Image {
  Sprite sprite;
  Color color{255, 255, 255, 255};
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::kNone;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Catches touches so nothing behind it is reached (window backdrops).
  bool blocksTouches = false;
};

}  // namespace engine
