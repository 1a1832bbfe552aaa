#include "game/controllers/DailyGift.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/Hourglass.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void DailyGift::Bind(engine::Binder& binder) {
  binder.Ref("dailyGiftWindow", dailyGiftWindow);
  binder.Ref("welcomeBackWindow", welcomeBackWindow);
  binder.Ref("loader", loader);
  binder.Ref("hourglass", hourglass);
  view_ = DailyGiftView::Bind(*dailyGiftWindow);
}

void DailyGift::Start() {
  saveManager_ = SaveManager::Instance;
  engine::Event& click = view_.claim->GetButton()->onClick;
  click.RemoveAllListeners();
  click.AddListener([this] { Claim(); });
  ViewParts::BindClose(*dailyGiftWindow, [] {});
  offering_ = StartRoutine(OfferWhenShown());
}

void DailyGift::OnApplicationPause(bool paused) {
  StopRoutine(offering_);
  // A return may be on a new day: the offer is looked at again once the factory shows.
  if (!paused) offering_ = StartRoutine(OfferWhenShown());
}

DailyStreak::Clock DailyGift::ClockNow() const {
  const engine::Clock& clock = *GetEngine().GetPlatform().clock;
  DailyStreak::Clock now;
  now.nowUtc = saveManager_->NowUtcTicks();
  now.nowOffset = clock.UtcOffsetTicksAt(now.nowUtc);
  now.claimOffset = clock.UtcOffsetTicksAt(saveManager_->dailyGiftClaimedAt);
  return now;
}

engine::Routine DailyGift::OfferWhenShown() {
  // Not over the loading cover, and after the welcome back: one window at a time.
  while (loader->ActiveInHierarchy() || welcomeBackWindow->ActiveInHierarchy()) {
    co_await engine::NextFrame{};
  }
  Offer();
}

void DailyGift::Offer() {
  // A new player's first sight is Mirra and the tutorial's hand: the gift waits for the first
  // start or return after the first shoe made by hand.
  if (saveManager_->newPlayer) return;
  const int day = DailyStreak::Offered(*saveManager_, ClockNow());
  if (day != 0) {
    ShowDailyGiftWindow(day);
  } else if (dailyGiftWindow->ActiveSelf()) {
    // Left open from a day whose gift is gone (claimed, or the clock set back meanwhile).
    dailyGiftWindow->SetActive(false);
  }
}

void DailyGift::ShowDailyGiftWindow(int streakDay) {
  const DailyStreak::Gift& gift = DailyStreak::GiftOfDay(streakDay);
  const float cash = DailyStreak::IncomeCash(*saveManager_, gift.incomeMinutes);
  ViewParts::SetText(view_.day, DailyStreak::DayText(streakDay));
  ViewParts::SetText(view_.gift, DailyStreak::GiftText(gift, cash, saveManager_->roomId));
  ViewParts::SetText(view_.tomorrow, DailyStreak::TomorrowText(streakDay));
  for (size_t i = 0; i < view_.ticks.size(); ++i) {
    const int mark = static_cast<int>(i) + 1;
    view_.ticks[i]->SetActive(mark < streakDay);
    view_.glows[i]->SetActive(mark == streakDay);
  }
  ViewParts::BringToFront(*dailyGiftWindow);
  dailyGiftWindow->SetActive(true);
}

void DailyGift::Claim() {
  const DailyStreak::Clock now = ClockNow();
  const DailyStreak::Claim claim =
      saveManager_->Rules().Run([now](GameState& state) { return DailyStreak::Apply(state, now); });
  dailyGiftWindow->SetActive(false);
  ViewParts::ShowClosing(*dailyGiftWindow);
  if (claim.streakDay == 0) return;
  if (claim.hourglasses > 0) {
    hourglass->UpdateHourglassAmount();
    if (!hourglass->hourglass->ActiveSelf()) hourglass->hourglass->SetActive(true);
  }
  AudioManager::Instance->PlaySFX(AudioManager::Instance->unlockBlueprint, 0.5f);
  // On the disk at once: a game killed now neither loses the gift nor offers it again.
  saveManager_->SaveData();
}

}  // namespace game
