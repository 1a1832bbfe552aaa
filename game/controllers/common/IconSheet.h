#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// A look at every shoe icon: a band per room, the 29 icons in shoe-id order, as the game draws
// them. Started with `solemill --scene 2`, usually for a screenshot.
class IconSheet : public engine::Behaviour {
 public:
  int perLine = 15;
  float cell = 70;

  void Bind(engine::Binder& binder) override;
  void Start() override;
};

}  // namespace game
