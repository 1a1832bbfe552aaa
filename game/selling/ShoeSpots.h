#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class SaveManager;

// The selling spots of the current room's production line.
class ShoeSpots : public engine::Behaviour {
 public:
  // The spots have been set up at least once in this process.
  static bool finishedSetup;

  SaveManager* saveManager = nullptr;
  engine::Node* loader = nullptr;

  // The sale-price bonus every sale of a spot at level `lvl` uses: the level's own percentage,
  // plus the spot skins' total once the spot reaches level 40.
  static int ShoeSpotBonusPercentagePerLvl(int lvl);

  void Bind(engine::Binder& binder) override;
  void Start() override;

  // Starts the spots of the loaded game; the line is running once it returns.
  void InitializeShoeSpots();
  // The spots' half of settling the time away on a return to the foreground.
  void IdleAfterPause();
};

}  // namespace game
