#pragma once

#include "engine/scene/Behaviour.h"
#include "game/rules/rewards/DailyStreak.h"
#include "game/views/DailyGiftView.h"

namespace engine {
class Node;
}

namespace game {

class Hourglass;
class SaveManager;

// The daily gift window: at a start or a return, once the factory shows (the loading cover
// gone, the welcome-back window closed), it offers the day's gift of the streak, names
// tomorrow's, and pays today's on the claim. Closed unclaimed, the gift is offered again at
// the next start or return of the day. Nothing is offered while the tutorial runs (a new
// player who has not yet made a shoe by hand).
class DailyGift : public engine::Behaviour {
 public:
  engine::Node* dailyGiftWindow = nullptr;
  engine::Node* welcomeBackWindow = nullptr;
  engine::Node* loader = nullptr;
  Hourglass* hourglass = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Fills the window for the gift of `streakDay` (1 to 7) and opens it.
  void ShowDailyGiftWindow(int streakDay);
  // The claim button: pays the gift on offer, if there still is one, and closes the window.
  void Claim();

  // The device clock as the gift reads it.
  DailyStreak::Clock ClockNow() const;

 private:
  engine::Routine OfferWhenShown();
  void Offer();

  SaveManager* saveManager_ = nullptr;
  DailyGiftView view_;
  engine::RoutineHandle offering_;
};

}  // namespace game
