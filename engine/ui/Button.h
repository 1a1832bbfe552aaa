#pragma once

#include "engine/ui/Event.h"

namespace engine {

// A touchable object: a tap runs onClick; press-and-hold uses the pointer down and up events.
// A button that is not interactable ignores touches and is drawn dimmed.
struct Button {
  bool interactable = true;
  Event onClick;
  Event onPointerDown;
  Event onPointerUp;
};

}  // namespace engine
