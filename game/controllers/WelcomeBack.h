#pragma once

#include "engine/scene/Behaviour.h"
#include "game/rules/selling/OfflineEarnings.h"
#include "game/views/WelcomeBackView.h"

namespace engine {
class Node;
}

namespace game {

class SaveManager;
class StaticUI;

// The welcome-back window: after time away it shows how long the player was gone and what the
// line earned meanwhile, and offers to double it at once (the game shows no ads).
class WelcomeBack : public engine::Behaviour {
 public:
  // Offline earnings since the window was last closed, and the robot skins' extra shoes; they
  // live as long as the program.
  static float& idleCash;
  static float& idleProductionExtra;
  static OfflineEarnings& Earnings();

  SaveManager* saveManager = nullptr;
  StaticUI* staticUI = nullptr;
  engine::Node* welcomeBackWindow = nullptr;
  // The earnings were doubled (the bonus box reads and clears it).
  bool watchedIdleAd = false;

  void Bind(engine::Binder& binder) override;
  void Awake() override;

  // Fills the window from the last settlements and opens it.
  void ShowWelcomeWindow();
  // The continue button: the earnings stay, the window closes.
  void Continue();
  // The double button.
  void WatchAd();
  // Adds the offline earnings once more.
  void RewardAdIdle();

  const WelcomeBackView& View() const { return view_; }

 private:
  WelcomeBackView view_;
};

}  // namespace game
