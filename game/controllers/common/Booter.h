#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The boot scene's loader: loads the main scene in the background and waits for it.
class Booter : public engine::Behaviour {
 public:
  void Start() override;
  engine::Routine LoadAsyc();
};

}  // namespace game
