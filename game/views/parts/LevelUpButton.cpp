/*
 * Routes a tap and a hold through the same purchase of a whole plan, with the toggle's mode
 * choosing the plan. The hold repeats while that purchase reports success.
 */
#include "game/views/parts/LevelUpButton.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void LevelUpButton::Bind(engine::Behaviour& owner, engine::Node& button, engine::Node& toggle,
                         std::function<LevelPlan(BuyMode)> plan, std::function<bool()> buyOne,
                         std::function<void()> refresh) {
  toggle_ = &toggle;
  plan_ = std::move(plan);
  buyOne_ = std::move(buyOne);
  mode_ = BuyMode::kOne;
  ViewParts::SetText(toggle_, BuyAmount::Text(mode_));
  hold_.Bind(owner, ViewParts::NeedButton(button, ""), [this] { return BuyLevels(); });
  engine::Event& click = ViewParts::NeedButton(toggle, "").onClick;
  // Binding again replaces the toggle's earlier listener, so one tap moves the mode one step.
  click.RemoveAllListeners();
  click.AddListener([this, refresh] {
    mode_ = BuyAmount::Next(mode_);
    ViewParts::SetText(toggle_, BuyAmount::Text(mode_));
    refresh();
  });
}

void LevelUpButton::Tap() {
  if (hold_.TapCounts()) BuyLevels();
}

bool LevelUpButton::ClickDue() {
  if (quiet_) return false;
  return hold_.ClickDue();
}

// True if at least one level was bought, even when a later one failed. In a ten-level plan the
// first buyOne_ runs with quiet_ false and the other nine with it true, so a ClickDue asked from
// inside those nine refuses the sound.
bool LevelUpButton::BuyLevels() {
  LevelPlan plan = plan_(mode_);
  if (!plan.affordable) return false;
  bool bought = false;
  for (int i = 0; i < plan.levels; ++i) {
    if (!buyOne_()) break;
    bought = true;
    // One click for the whole tap.
    quiet_ = true;
  }
  quiet_ = false;
  return bought;
}

}  // namespace game
