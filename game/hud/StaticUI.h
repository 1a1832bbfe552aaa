#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class Robots;
class SaveManager;
class ShoeSpots;

// The heads-up display: the cash and the income per minute, their animations, and after every
// change of cash the refresh of what the player can now afford.
class StaticUI : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  Robots* robots = nullptr;
  engine::Node* cash = nullptr;
  engine::Node* moneyPerMin = nullptr;
  engine::Node* tutorialHand = nullptr;
  engine::Node* moneyIcon = nullptr;
  engine::Node* moneyPerMinBg = nullptr;
  engine::Node* moneyFillerAnim = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;

  // After every change of cash: `add` tells a gain from a spend, `playAnim` adds the coin's
  // bounce.
  void UpdateCashUI(bool add, bool playAnim);
  // Shows the income per minute of the spots that are selling now. It is summed afresh from
  // them each time, so it cannot drift from a running total and reads 0 when none sells.
  void UpdateMoneyPerMin();
  // The income change effect: 1 up, 2 down.
  void ShowMoneyPerMin(int state);
};

}  // namespace game
