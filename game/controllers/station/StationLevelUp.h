#pragma once

#include <functional>
#include <utility>

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/controllers/station/StationWindow.h"
#include "game/rules/balance/BuyAmount.h"
#include "game/rules/balance/Utils.h"
#include "game/views/parts/LevelUpButton.h"
#include "game/views/parts/ViewParts.h"

namespace game {

// The level-up of a station's slots (its robots, its spots): the window's level-up button with
// its caption and buy amount, the price a slot not bought yet shows on the floor, and each
// slot's indicator, lit while the cash pays for its next level. Every level is bought through
// the station's rule (`Rule`: RobotLevelUp, SpotLevelUp), one purchase at a time.
template <class Rule>
class StationLevelUp {
 public:
  // What differs from station to station.
  struct Station {
    int maxLevel = 0;
    std::function<int(int slot)> level;
    // The rule that buys the slot's next level.
    std::function<Rule(int slot)> rule;
    // The slot's indicator on the floor; null past the last slot of the room.
    std::function<engine::Node*(int slot)> indicator;
    // The controller's level-up of the slot through its window: the rule, then its views.
    std::function<void(int slot)> buy;
    // Shows the window on the slot.
    std::function<void(int slot)> show;
  };

  // The button ("lvlUpBtn") and its caption ("textUpgrade").
  void Bind(engine::Binder& binder) {
    binder.Ref("textUpgrade", caption_);
    binder.Ref("lvlUpBtn", button_);
  }

  // At start: the buy-amount toggle ("buyAmount" in the window) and the hold on the button.
  void Start(engine::Behaviour& owner, SaveManager& state, StationWindow& window, Station station) {
    state_ = &state;
    window_ = &window;
    station_ = std::move(station);
    levelUp_.Bind(
        owner, *button_, ViewParts::Need(window.Window(), "buyAmount"),
        [this](BuyMode mode) {
          return BuyAmount::Plan(*state_, station_.rule(window_->shown), mode);
        },
        [this] {
          int slot = window_->shown;
          if (slot < 0) return false;
          int before = station_.level(slot);
          station_.buy(slot);
          return station_.level(slot) > before;
        },
        [this] {
          if (window_->shown >= 0) station_.show(window_->shown);
        });
  }

  BuyMode Mode() const { return levelUp_.Mode(); }

  // The button and its caption for the slot's level: at the top "Maxed" and no button; below
  // it the price of what a tap buys at the buy amount, whether the cash pays for it, and
  // "Upgrade", or "Unlock" for a slot not bought yet.
  void ShowButton(int slot) {
    const int lvl = station_.level(slot);
    if (lvl == station_.maxLevel) {
      ViewParts::SetText(caption_, "Maxed");
      button_->SetActive(false);
      return;
    }
    if (Mode() == BuyMode::kOne) {
      float cost = station_.rule(slot).Cost(*state_);
      ViewParts::SetText(button_->FindChild("price"), Utils::SufixMoney(cost, state_->roomId));
      button_->GetButton()->interactable = state_->cash >= cost;
    } else {
      ShowPlan(slot);
    }
    engine::Event& click = button_->GetButton()->onClick;
    click.RemoveAllListeners();
    // A tap buys the levels of the buy amount, each one purchase through the station's buy.
    click.AddListener([this] { levelUp_.Tap(); });
    ViewParts::SetText(caption_, lvl > 0 ? "Upgrade" : "Unlock");
    button_->SetActive(true);
  }

  // A slot not bought yet shows on the floor what it costs; a bought one shows no price.
  void ShowUnlockPrice(int slot, engine::Node* price, engine::Node* label) const {
    bool locked = station_.level(slot) == 0;
    if (locked) {
      ViewParts::SetText(label,
                         Utils::SufixMoney(station_.rule(slot).Cost(*state_), state_->roomId));
    }
    price->SetActive(locked);
  }

  // After a level bought through the window: the window again, and the click when one is due
  // (one a tap, a few a second in a hold).
  void Bought(int slot) {
    station_.show(slot);
    if (levelUp_.ClickDue()) AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  }

  // After every change of cash: each slot's indicator follows what the cash pays for (the
  // open window shows again for a slot that has just become affordable), and at x10 and max
  // the open window's total follows the cash.
  void ShowAffordable() {
    for (int slot = 0;; ++slot) {
      engine::Node* indicator = station_.indicator(slot);
      if (!indicator) break;
      if (station_.level(slot) == station_.maxLevel) continue;
      bool affordable = state_->cash >= station_.rule(slot).Cost(*state_);
      if (affordable) {
        if (!indicator->ActiveInHierarchy()) {
          indicator->SetActive(true);
          if (slot == window_->shown) station_.show(slot);
        }
      } else {
        indicator->SetActive(false);
      }
    }
    int open = window_->shown;
    if (open >= 0 && Mode() != BuyMode::kOne && window_->IsOpen() &&
        station_.level(open) < station_.maxLevel) {
      ShowPlan(open);
    }
  }

  // Buys the next level of `rule` through the rules' door: the new level, or 0 when the rule's
  // check refuses it (the top reached, or the cash short).
  static int Buy(SaveManager& state, const Rule& rule) {
    if (!rule.Check(state)) return 0;
    return state.Rules().Run([&rule](GameState& s) { return rule.Apply(s); });
  }

 private:
  // x10 and max: the total of the levels a tap buys, and whether the cash pays for them all.
  void ShowPlan(int slot) {
    LevelPlan plan = BuyAmount::Plan(*state_, station_.rule(slot), Mode());
    ViewParts::SetText(button_->FindChild("price"), Utils::SufixMoney(plan.cost, state_->roomId));
    button_->GetButton()->interactable = plan.affordable;
  }

  SaveManager* state_ = nullptr;
  StationWindow* window_ = nullptr;
  Station station_;
  engine::Node* button_ = nullptr;
  engine::Node* caption_ = nullptr;
  LevelUpButton levelUp_;
};

}  // namespace game
