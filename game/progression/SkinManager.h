#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Robots;
class SaveManager;

// Owns the start-up routine that waits three seconds of real time after the main scene starts,
// applies the skins and then starts the production line.
class SkinManager : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  Robots* robots = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  engine::Routine InitializeSkins();
};

}  // namespace game
