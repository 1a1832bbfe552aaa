/*
 * Shows what was earned while the player was away and takes the answer. The amounts live in the
 * process state, reached through static references, so they outlast this object and its scene.
 * Bind resolves the window's parts before Awake attaches the buttons to them; ShowWelcomeWindow
 * then fills the labels and opens the window, and either Continue or WatchAd closes it.
 */
#include "game/controllers/WelcomeBack.h"

#include <cstdint>
#include <string>

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Money.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/selling/IdleDoubling.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {
const engine::Color kWhite{255, 255, 255, 255};
}  // namespace

// These refer into the process state rather than copy it. ProcessState::Reset assigns over the
// same struct, so they stay valid and simply read the fresh values.
float& WelcomeBack::idleCash = ProcessState::Current().offlineEarnings.idleCash;
float& WelcomeBack::idleProductionExtra =
    ProcessState::Current().offlineEarnings.idleProductionExtra;

OfflineEarnings& WelcomeBack::Earnings() {
  return ProcessState::Current().offlineEarnings;
}

void WelcomeBack::Bind(engine::Binder& binder) {
  binder.Ref("staticUI", staticUI);
  binder.Ref("welcomeBackWindow", welcomeBackWindow);
  view_ = WelcomeBackView::Bind(*welcomeBackWindow);
}

// Needs SaveManager::Instance to be set already, as the pointer is copied once here. The backdrop
// and the close control act exactly like the continue button.
void WelcomeBack::Awake() {
  saveManager = SaveManager::Instance;
  view_.continueBtn->GetButton()->onClick.AddListener([this] { Continue(); });
  view_.backdrop->GetButton()->onClick.AddListener([this] { Continue(); });
  view_.close->GetButton()->onClick.AddListener([this] { Continue(); });
  view_.adsBtn->GetButton()->onClick.AddListener([this] { WatchAd(); });
}

void WelcomeBack::ShowWelcomeWindow() {
  const OfflineEarnings& earnings = Earnings();
  ViewParts::SetText(view_.timeOffline, Utils::TimePrefix(saveManager->idleSecondsPassed));
  if (earnings.idleProductionExtra > 0) {
    // The cast drops the fraction, so 12.9 extra shoes show as 12.
    ViewParts::SetText(view_.idleProductionAmount,
                       std::to_string(static_cast<int64_t>(earnings.idleProductionExtra)));
    view_.skinExtra->SetActive(true);
  }
  bool cheater = saveManager->cheater;
  // A cheater gets fixed texts in both labels, whatever amount the earnings hold.
  ViewParts::SetText(
      view_.cashEarned,
      cheater ? "0 cash u cheater" : Utils::SufixMoney(earnings.idleCash, saveManager->roomId));
  // The total after doubling, not the addition alone: 500 earned is passed on as 1000 to be
  // formatted.
  ViewParts::SetText(view_.extraAdCash,
                     cheater ? "Watch an ad you cheater!"
                             : Utils::SufixMoney(Money::Add(earnings.idleCash, earnings.idleCash),
                                                 saveManager->roomId));
  // The player comes back to this window whatever was open when they left.
  ViewParts::BringToFront(*welcomeBackWindow);
  welcomeBackWindow->SetActive(true);
  // The doubling is always there to take.
  view_.adsBtn->GetButton()->interactable = true;
  view_.waiting->SetActive(false);
  view_.adsIcons->GetImage()->color = kWhite;
}

void WelcomeBack::Continue() {
  // Zeroed so that earnings already seen are not counted again into the next time away.
  idleCash = 0;
  welcomeBackWindow->SetActive(false);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
}

void WelcomeBack::WatchAd() {
  RewardAdIdle();
  welcomeBackWindow->SetActive(false);
}

void WelcomeBack::RewardAdIdle() {
  saveManager->Rules().Run([](GameState& state) { IdleDoubling::Apply(state, Earnings()); });
  watchedIdleAd = true;
}

}  // namespace game
