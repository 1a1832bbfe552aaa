#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class SaveManager;

// The clock guard: a device clock set back before the latest start marks the player a cheater
// for good (offline sales then earn nothing). The rules are ClockGuard's.
class CheatManager : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;

  void Awake() override;
  void Start() override;
};

}  // namespace game
