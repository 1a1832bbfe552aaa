/*
 * Runs the bonus box as one endless routine: wait, decide, put a box on the shelf, leave it there
 * for a drawn time, take it away. Placing the box fixes the offer in adBoxShoeId and
 * adBoxShoeAmount, and both the window and the claim rebuild their reward from those two fields. A
 * claim removes the box early but does not wake the routine, which sits out the rest of its wait
 * before the cycle starts again.
 */
#include "game/controllers/AdBox.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/progression/BonusBoxReward.h"
#include "game/state/savefile/Limits.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// Where a box stands in the shelf layer's units.
constexpr engine::Vec2 kBoxPlace{-207, -920};
const engine::Color kPlainWhite{255, 255, 255, 255};
// The box's own sequence of draws.
constexpr uint64_t kBoxStream = 0x626f78;

}  // namespace

void AdBox::Bind(engine::Binder& binder) {
  binder.Template("adBoxPref", adBoxPref);
  binder.Ref("adBoxWindow", adBoxWindow);
  binder.Ref("descText", descText);
  binder.Ref("shoeIcon", shoeIcon);
  binder.Ref("moneyText", moneyText);
  binder.Ref("watchAdBtn", watchAdBtn);
  binder.Ref("adsIcons", adsIcons);
  binder.Ref("staticUI", staticUI);
  binder.Ref("blueprinter", blueprinter);
  binder.Ref("welcomeBack", welcomeBack);
}

void AdBox::Start() {
  adsContent = &ViewParts::Need(*Rooms::Instance->CurrentRoom(), "Shelves/adsContent");
  ViewParts::NeedLabel(*descText, "");
  ViewParts::NeedLabel(*moneyText, "");
  ViewParts::NeedImage(*shoeIcon, "");
  ViewParts::NeedImage(*adsIcons, "");
  ViewParts::NeedButton(*watchAdBtn, "");
  notReady_ = &ViewParts::Need(*watchAdBtn, "notReady");
  // Closing without claiming leaves the box on the shelf until its time is up.
  // The backdrop taps through the close control.
  ViewParts::BindClose(*adBoxWindow, [] {});
  // Started last, because the routine puts its box into adsContent, which is found above.
  StartRoutine(BoxOnShelves());
}

int AdBox::Draw(BonusBox::Draw range) {
  std::shared_ptr<engine::Random>& stream = ProcessState::Current().boxRandom;
  // The stream is kept in ProcessState and not in this object, so a later AdBox that reads the
  // same state goes on with the sequence instead of starting it over.
  if (!stream) stream = GetEngine().GetPlatform().random->Stream(kBoxStream);
  return stream->Range(range.low, range.high);
}

engine::Routine AdBox::BoxOnShelves() {
  while (true) {
    const int wait = Draw(BonusBox::waitBeforeBox);
    co_await engine::WaitReal{static_cast<double>(wait)};
    // Read after the wait, so earnings doubled while it ran count too.
    if (welcomeBack->watchedIdleAd) {
      // The player just took doubled earnings: the next box waits a little longer, once.
      welcomeBack->watchedIdleAd = false;
      const int more = Draw(BonusBox::waitAfterDoubledEarnings);
      co_await engine::WaitReal{static_cast<double>(more)};
    }
    const int decision = Draw(BonusBox::decision);
    if (!BonusBox::ShowsUp(*SaveManager::Instance, decision)) {
      // A refusal costs this wait plus the full waitBeforeBox at the top of the loop.
      const int idle = Draw(BonusBox::waitWithoutBox);
      co_await engine::WaitReal{static_cast<double>(idle)};
      continue;
    }
    PutBoxOnShelf();
    const int stays = Draw(BonusBox::boxStays);
    co_await engine::WaitReal{static_cast<double>(stays)};
    // After an early claim box_ is already null and this does nothing. Otherwise the box goes and
    // its window is shut with it, so an offer whose time is up cannot be claimed from a window
    // left open.
    RemoveBox();
    adBoxWindow->SetActive(false);
  }
}

void AdBox::PutBoxOnShelf() {
  box_ = &GetEngine().Instantiate(*adBoxPref, *adsContent);
  box_->SetLocalPosition(kBoxPlace);
  const int base = Draw(BonusBox::baseAmount);
  BonusBox::Offer offer =
      BonusBox::MakeOffer(*SaveManager::Instance, blueprinter->NextShoeIdToUnlock(), base);
  adBoxShoeId = offer.shoeId;
  adBoxShoeAmount = offer.amount;
  if (engine::Button* button = box_->GetButton()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { ShowAdBoxWindow(); });
  }
}

void AdBox::RemoveBox() {
  if (box_ && !box_->IsDestroyed()) GetEngine().Destroy(*box_);
  // Cleared so that the claim and the routine can both call this, in either order.
  box_ = nullptr;
}

void AdBox::ShowAdBoxWindow() {
  BonusBoxReward reward(BonusBox::Offer{adBoxShoeId, adBoxShoeAmount});
  ViewParts::SetText(descText, "Sell " + std::to_string(adBoxShoeAmount) + " best tier shoes!");
  shoeIcon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(adBoxShoeId);
  // The value is worked out from the save at each opening, while the shoe and the amount stay as
  // they were drawn.
  ViewParts::SetText(moneyText, Utils::SufixMoney(reward.Value(*SaveManager::Instance),
                                                  SaveManager::Instance->roomId));
  engine::Button& claim = *watchAdBtn->GetButton();
  // The window can be opened many times for one box; without this, each opening would add a
  // listener and a single tap would claim several times.
  claim.onClick.RemoveAllListeners();
  claim.onClick.AddListener([this] { WatchAdBoxAd(); });
  claim.interactable = true;
  notReady_->SetActive(false);
  adsIcons->GetImage()->sprite = ResourceManager::Instance->noAdsIcon;
  adsIcons->GetImage()->color = kPlainWhite;
  adBoxWindow->SetActive(true);
}

void AdBox::WatchAdBoxAd() {
  RewardAdBox();
}

void AdBox::RewardAdBox() {
  // The shelves hold one box at most: the one on them goes.
  RemoveBox();
  adBoxWindow->SetActive(false);
  BonusBoxReward reward(BonusBox::Offer{adBoxShoeId, adBoxShoeAmount});
  SaveManager::Instance->Rules().Run([&reward](GameState& state) { reward.Apply(state); });
}

}  // namespace game
