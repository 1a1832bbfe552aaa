/*
 * Copies cash and income from the SaveManager into the display and plays their animations. Callers
 * change the cash first and then call UpdateCashUI, which also makes the spots and robots compare
 * their prices with the new amount. The manager is picked up in Awake, so it must be registered by
 * then.
 */
#include "game/hud/StaticUI.h"

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/balance/Utils.h"
#include "game/production/Robots.h"
#include "game/selling/ShoeSpots.h"
#include "game/shell/ViewParts.h"
#include "game/state/SaveManager.h"

namespace game {

void StaticUI::Bind(engine::Binder& binder) {
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("robots", robots);
  binder.Ref("cash", cash);
  binder.Ref("moneyPerMin", moneyPerMin);
  binder.Ref("tutorialHand", tutorialHand);
  binder.Ref("moneyIcon", moneyIcon);
  binder.Ref("moneyPerMinBg", moneyPerMinBg);
  binder.Ref("moneyFillerAnim", moneyFillerAnim);
}

void StaticUI::Awake() {
  saveManager = SaveManager::Instance;
}

void StaticUI::Start() {
  UpdateCashUI(true, false);
  if (saveManager->newPlayer) tutorialHand->SetActive(true);
}

void StaticUI::UpdateCashUI(bool add, bool playAnim) {
  cash->GetLabel()->text = Utils::SufixMoney(saveManager->cash);
  ViewParts::Play(moneyFillerAnim, add ? "MoneyAddCircle" : "MoneyMinusCircle");
  // Both compare prices with the saved cash, so it must already hold the new amount.
  shoeSpots->HandleLvlUpIndicators();
  robots->HandleLvlUpIndicators();
  if (playAnim) ViewParts::PlayDefault(moneyIcon);
}

void StaticUI::UpdateMoneyPerMin() {
  // The sum is stored in the game state too, and the label is written from that stored value.
  saveManager->moneyPerMin = shoeSpots->IncomePerMinute();
  moneyPerMin->GetLabel()->text = Utils::SufixMoney(saveManager->moneyPerMin) + "/min";
}

void StaticUI::ShowMoneyPerMin(int state) {
  // The background plays for any state; a value other than 1 or 2 leaves the label still.
  ViewParts::PlayDefault(moneyPerMinBg);
  if (state == 1) ViewParts::Play(moneyPerMin, "MoneyPerMinUp");
  if (state == 2) ViewParts::Play(moneyPerMin, "MoneyPerMinDown");
}

}  // namespace game
