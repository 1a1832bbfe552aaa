#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class SaveManager;
class ShoeSpots;

// The robots of the current room's production line.
class Robots : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;
  void OnDestroy() override;

  // Starts the robots of the loaded game, then the spots.
  void InitializeRobots();
  // Settles the time away on a return to the foreground.
  void IdleAfterPause();
};

}  // namespace game
