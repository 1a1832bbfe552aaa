#pragma once

#include <functional>

#include "game/rules/balance/BuyAmount.h"
#include "game/views/parts/HoldRepeat.h"

namespace engine {
class Behaviour;
class Node;
}  // namespace engine

namespace game {

// A window's level-up button as a thumb meets it: the buy-amount toggle beside it (x1, x10,
// max), a hold that repeats the tap, and at most a few click sounds a second. Every level is
// still bought by the controller, one purchase at a time through its rule.
class LevelUpButton {
 public:
  // `button` is the level-up button, `toggle` the buy-amount button (its label shows the mode);
  // `plan` says what the mode would buy now of what the window shows, `buyOne` buys its next
  // level and says whether it did; `refresh` shows the window again after the mode changes.
  void Bind(engine::Behaviour& owner, engine::Node& button, engine::Node& toggle,
            std::function<LevelPlan(BuyMode)> plan, std::function<bool()> buyOne,
            std::function<void()> refresh);

  BuyMode Mode() const { return mode_; }
  // The button's click: buys what a tap buys, unless it ends a hold that already bought.
  void Tap();
  // Whether the level just bought may play its click: one a tap, a few a second in a hold.
  bool ClickDue();

 private:
  // The levels of the mode's plan when the cash pays for them all, one purchase at a time;
  // stops at the first that fails.
  bool BuyLevels();

  engine::Node* toggle_ = nullptr;
  BuyMode mode_ = BuyMode::kOne;
  std::function<LevelPlan(BuyMode)> plan_;
  std::function<bool()> buyOne_;
  HoldRepeat hold_;
  bool quiet_ = false;
};

}  // namespace game
