#pragma once

#include "engine/math/Geometry.h"

namespace engine {

// An area, centred on its object, that reports movers entering it to the object's behaviours.
// Trigger areas stand still.
struct Trigger {
  Vec2 size{100, 100};
};

}  // namespace engine
