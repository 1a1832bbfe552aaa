/*
 * Draws the cash, income and idle production panel from the save state. Awake registers a callback
 * with the rules, so a rule that changes cash ends in UpdateCashUI, which also has the spots,
 * robots and blueprints reconsider what is affordable. The idle level-up runs its rule first and
 * then redraws the level, amount and button from the result. The callback holds this object, so
 * OnDestroy has to take it back.
 */
#include "game/controllers/StaticUI.h"

#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Hourglass.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/hud/IdleLevelUp.h"
#include "game/rules/hud/IdleProduction.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {
// The idle panel shows its title this long after the display starts, in real seconds.
constexpr double kIdleTitleSeconds = 5;
const engine::Color kWhite{255, 255, 255, 255};
}  // namespace

void StaticUI::Bind(engine::Binder& binder) {
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("robots", robots);
  binder.Ref("blueprinter", blueprinter);
  binder.Ref("cash", cash);
  binder.Ref("moneyPerMin", moneyPerMin);
  binder.Ref("tutorialHand", tutorialHand);
  binder.Ref("moneyIcon", moneyIcon);
  binder.Ref("moneyPerMinBg", moneyPerMinBg);
  binder.Ref("moneyFillerAnim", moneyFillerAnim);
  binder.Ref("idleLvl", idleLvl);
  binder.Ref("idleAmount", idleAmount);
  binder.Ref("idleLvlUpBtn", idleLvlUpBtn);
  binder.Ref("idleProductionShow", idleProductionShow);
  binder.Ref("hourglass", hourglass);
  binder.Ref("handmade", handmade);
  if (!idleLvl->GetLabel()) throw engine::ContentError(idleLvl->PathName() + " has no label");
  // The text is handed over back to front, so a label that does not reverse it would show the
  // amount mirrored.
  if (!idleAmount->GetLabel() || !idleAmount->GetLabel()->reversed) {
    throw engine::ContentError(idleAmount->PathName() +
                               " needs a label that shows its text reversed");
  }
  if (!idleLvlUpBtn->GetButton()) {
    throw engine::ContentError(idleLvlUpBtn->PathName() + " has no button");
  }
  // Checked here because HandleIdleLvlUpBtn uses this image without testing it for null.
  ViewParts::NeedImage(*idleLvlUpBtn, "adsIcons");
  adsIcons = &ViewParts::Need(*idleLvlUpBtn, "adsIcons");
  idleWaiting = &ViewParts::Need(*idleLvlUpBtn, "waiting");
  if (!idleProductionShow->GetAnimator() || !idleProductionShow->GetButton()) {
    throw engine::ContentError(idleProductionShow->PathName() + " needs an animator and a button");
  }
}

void StaticUI::Awake() {
  saveManager = SaveManager::Instance;
  // Every rule's change of cash or of a price comes back here, through the rules' one door.
  saveManager->Rules().SetDisplay([this](bool gain, bool bounce) { UpdateCashUI(gain, bounce); });
  idleLvlUpBtn->GetButton()->onClick.AddListener([this] { IdleLevelUp(); });
  // The player may open or collapse the panel too.
  idleProductionShow->GetButton()->onClick.AddListener([this] { ShowOrHideIdleProduction(); });
}

void StaticUI::OnDestroy() {
  // Compared with the current instance before use: if the save manager has been replaced or is
  // gone, the kept pointer is not followed.
  if (saveManager && SaveManager::Instance == saveManager) saveManager->Rules().SetDisplay(nullptr);
}

void StaticUI::Start() {
  // Counts as a gain without the bounce; it also gives the level-up and blueprint indicators their
  // first state.
  UpdateCashUI(true, false);
  UpdateIdleUI();
  HandleIdleLvlUpBtn();
  if (saveManager->newPlayer) tutorialHand->SetActive(true);
  StartRoutine(CollapseIdle());
}

void StaticUI::UpdateCashUI(bool add, bool playAnim) {
  // Formatted only when something reads it: a host that draws nothing never does.
  cash->GetLabel()->text.Later([shown = saveManager->cash, room = saveManager->roomId] {
    return Utils::SufixMoney(shown, room);
  });
  ViewParts::Play(moneyFillerAnim, add ? "MoneyAddCircle" : "MoneyMinusCircle");
  shoeSpots->HandleLvlUpIndicators();
  robots->HandleLvlUpIndicators();
  blueprinter->HandleUnlockNewBlueprint();
  if (playAnim) ViewParts::PlayDefault(moneyIcon);
}

void StaticUI::UpdateMoneyPerMin() {
  // Stored in the save state first, then shown from there, so the label and other readers of the
  // field agree.
  saveManager->moneyPerMin = shoeSpots->IncomePerMinute();
  moneyPerMin->GetLabel()->text.Later(
      [shown = saveManager->moneyPerMin, room = saveManager->roomId] {
        return Utils::SufixMoney(shown, room) + "/min";
      });
}

void StaticUI::ShowMoneyPerMin(int state) {
  // The background plays for any state; a value other than 1 or 2 moves nothing else.
  ViewParts::PlayDefault(moneyPerMinBg);
  if (state == 1) ViewParts::Play(moneyPerMin, "MoneyPerMinUp");
  if (state == 2) ViewParts::Play(moneyPerMin, "MoneyPerMinDown");
}

void StaticUI::UpdateIdleUI() {
  ViewParts::SetText(idleLvl, std::to_string(saveManager->idleLvl));
  // Depends on the robot skin total as well as the level, so SkinManager calls this again after
  // adding each robot skin.
  int amount = IdleProduction::Amount(saveManager->idleLvl, saveManager->robotSkinBonusTotal);
  // Reversed here and once more by the label: "12" is passed as "21" and appears as "12".
  ViewParts::SetText(idleAmount, engine::Label::Reversed(IdleProduction::Text(amount, hideIdle)));
}

void StaticUI::HandleIdleLvlUpBtn() {
  engine::Button& button = *idleLvlUpBtn->GetButton();
  // With nothing on offer the button is both disabled and hidden, and the early return leaves its
  // icon untouched.
  if (!IdleLevelUp::Check(*saveManager)) {
    button.interactable = false;
    idleLvlUpBtn->SetActive(false);
    return;
  }
  button.interactable = true;
  idleWaiting->SetActive(false);
  engine::Image& icon = *adsIcons->GetImage();
  icon.sprite = ResourceManager::Instance->noAdsIcon;
  icon.color = kWhite;
  idleLvlUpBtn->SetActive(true);
}

void StaticUI::IdleLevelUp() {
  RewardAdIdleLvlUp();
}

void StaticUI::RewardAdIdleLvlUp() {
  // Tested again rather than relying on the button's state, so a call with no level on offer
  // changes nothing.
  if (!IdleLevelUp::Check(*saveManager)) return;
  IdleLevelReached reached =
      saveManager->Rules().Run([](GameState& state) { return IdleLevelUp::Apply(state); });
  UpdateIdleUI();
  // The new level may have used up the offer. With level 2 and three spots bought, one tap reaches
  // 3 and the button disappears.
  HandleIdleLvlUpBtn();
  if (reached.level <= IdleProduction::kLastLineLevel) {
    handmade->ShowChatCloud(IdleProduction::kOfflineLine);
  }
  // Its own line replaces the one above.
  if (reached.freeHourglasses > 0) hourglass->GiveFreeHourglass(reached.freeHourglasses);
}

void StaticUI::ShowOrHideIdleProduction() {
  // Flipped first, because both the clip choice and UpdateIdleUI read the new value.
  hideIdle = !hideIdle;
  ViewParts::Play(idleProductionShow, hideIdle ? "IdleLvlHide" : "IdleLvlShow");
  UpdateIdleUI();
}

engine::Routine StaticUI::CollapseIdle() {
  co_await engine::WaitReal{kIdleTitleSeconds};
  ShowOrHideIdleProduction();
}

}  // namespace game
