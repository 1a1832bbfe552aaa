#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class Blueprinter;
class Handmade;
class Hourglass;
class Robots;
class SaveManager;
class ShoeSpots;

// The heads-up display: the cash and the income per minute, their animations, and after every
// change of cash the refresh of what the player can now afford; and the idle production panel:
// the idle level, the amount each robot makes while the player is away, the free level-up
// button (offered while the level is below the spots bought) and the panel's collapse.
class StaticUI : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  Robots* robots = nullptr;
  Blueprinter* blueprinter = nullptr;
  engine::Node* cash = nullptr;
  engine::Node* moneyPerMin = nullptr;
  engine::Node* tutorialHand = nullptr;
  engine::Node* moneyIcon = nullptr;
  engine::Node* moneyPerMinBg = nullptr;
  engine::Node* moneyFillerAnim = nullptr;
  engine::Node* idleLvl = nullptr;
  // Handed its text back to front; the label presents it reversed, so it reads right.
  engine::Node* idleAmount = nullptr;
  engine::Node* idleLvlUpBtn = nullptr;
  engine::Node* idleProductionShow = nullptr;
  // The icon on the idle level-up button, and its waiting marker.
  engine::Node* adsIcons = nullptr;
  engine::Node* idleWaiting = nullptr;
  Hourglass* hourglass = nullptr;
  Handmade* handmade = nullptr;
  // The idle panel is collapsed to the bare amount.
  bool hideIdle = false;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // After every change of cash: `add` tells a gain from a spend, `playAnim` adds the coin's
  // bounce.
  void UpdateCashUI(bool add, bool playAnim);
  // Shows the income per minute of the spots that are selling now. It is summed afresh from
  // them each time, so it cannot drift from a running total and reads 0 when none sells.
  void UpdateMoneyPerMin();
  // The income change effect: 1 up, 2 down.
  void ShowMoneyPerMin(int state);

  void UpdateIdleUI();
  void HandleIdleLvlUpBtn();
  // The idle level-up button: one level at once, nothing to pay.
  void IdleLevelUp();
  void RewardAdIdleLvlUp();
  void ShowOrHideIdleProduction();

 private:
  // Collapses the idle panel once, 5 seconds of real time after the display starts.
  engine::Routine CollapseIdle();
};

}  // namespace game
