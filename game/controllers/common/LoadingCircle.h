#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The spinner: a fixed turn every frame, so it spins faster at a higher frame rate.
class LoadingCircle : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerFrame = 10;

  void Update() override;
};

}  // namespace game
