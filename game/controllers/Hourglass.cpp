/*
 * Runs one timed change of the engine's time scale per hourglass use and keeps the use count on
 * screen. A press goes to UseHourglass, which spends a use through the save's rules, sets
 * hourglassActive and starts SpeedUpTime; that routine clears the flag once its countdown is over.
 * Its waits are in real seconds because the routine itself changes how fast game time runs.
 */
#include "game/controllers/Hourglass.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/hud/HourglassUses.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {
constexpr double kTenth = 0.1;
constexpr double kHalf = 0.5;
constexpr double kSecond = 1;
}  // namespace

void Hourglass::Bind(engine::Binder& binder) {
  binder.Ref("handmade", handmade);
  binder.Ref("hourglass", hourglass);
  view_ = HourglassView::Bind(*hourglass);
  amount = view_.amount;
  timeleft = view_.timeleft;
}

void Hourglass::Awake() {
  saveManager = SaveManager::Instance;
  hourglass->GetButton()->onClick.AddListener([this] { UseHourglass(); });
}

void Hourglass::Start() {
  hourglass->SetActive(saveManager->hourglassAmount > 0);
  UpdateHourglassAmount();
}

void Hourglass::OnDestroy() {
  if (hourglassActive) GetEngine().SetTimeScale(1);
}

void Hourglass::UpdateHourglassAmount() {
  ViewParts::SetText(amount, std::to_string(saveManager->hourglassAmount));
}

void Hourglass::UseHourglass() {
  // A press while a speed-up runs does nothing, even with no use left.
  if (hourglassActive) return;
  if (!HourglassUses::CanUse(*saveManager, hourglassActive)) {
    handmade->ShowChatCloud("We run out of Hourglass uses.. Check the Lavalamp.");
    return;
  }
  saveManager->Rules().Run([](GameState& state) { HourglassUses::Use(state); });
  UpdateHourglassAmount();
  // Set before the routine starts and cleared only at its end, so presses during the slow-down and
  // the ramp-up are ignored too.
  hourglassActive = true;
  ViewParts::Play(hourglass, "HourglassRun");
  StartRoutine(SpeedUpTime());
}

void Hourglass::GiveFreeHourglass(int uses) {
  handmade->ShowChatCloud("Sweeet, we got some free Hourglass uses!!!");
  saveManager->Rules().Run([uses](GameState& state) { HourglassUses::Grant(state, uses); });
  UpdateHourglassAmount();
  // Start hides the hourglass when the save holds no uses, so a grant from zero has to bring it
  // back.
  if (!hourglass->ActiveSelf()) hourglass->SetActive(true);
}

engine::Routine Hourglass::SpeedUpTime() {
  engine::Engine& engine = GetEngine();
  AudioManager::Instance->PlaySFX(AudioManager::Instance->slowDown, 1);
  // From scale 1 this takes 14 steps of 0.06, about 1.4 real seconds, and ends near 0.16, just
  // under the floor.
  while (engine.GetTimeScale() > kSlowFloor) {
    engine.SetTimeScale(engine.GetTimeScale() - kSlowStep);
    co_await engine::WaitReal{kTenth};
  }
  co_await engine::WaitReal{kHalf};
  AudioManager::Instance->PlaySFX(AudioManager::Instance->speedUp, 1);
  co_await engine::WaitReal{kSecond};
  co_await engine::WaitReal{kHalf};
  timeleft->SetActive(true);
  countdown = kCountdown;
  ViewParts::SetText(timeleft, std::to_string(countdown));
  while (engine.GetTimeScale() < kFastScale) {
    engine.SetTimeScale(engine.GetTimeScale() + kFastStep);
    co_await engine::WaitReal{kTenth};
  }
  // From 0.16 the ramp overshoots: ten steps of 0.5 reach about 5.16, so the exact scale is set
  // here.
  engine.SetTimeScale(kFastScale);
  while (countdown > 0) {
    countdown -= 1;
    ViewParts::SetText(timeleft, std::to_string(countdown));
    co_await engine::WaitReal{kSecond};
  }
  hourglassActive = false;
  timeleft->SetActive(false);
  engine.SetTimeScale(1);
  ViewParts::Play(hourglass, "HourglassRest");
}

}  // namespace game
