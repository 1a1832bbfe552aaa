#pragma once

#include "engine/scene/Behaviour.h"
#include "game/views/HourglassView.h"

namespace engine {
class Node;
}

namespace game {

class Handmade;
class SaveManager;

// The hourglass: one use slows the whole game almost to a stop, then runs it five times faster
// for a minute of real time, with a countdown, and puts it back to normal speed.
class Hourglass : public engine::Behaviour {
 public:
  // The speed-up's steps, all waits in real seconds.
  static constexpr float kSlowStep = 0.06f;
  static constexpr float kSlowFloor = 0.2f;
  static constexpr float kFastStep = 0.5f;
  static constexpr float kFastScale = 5.0f;
  static constexpr int kCountdown = 60;

  SaveManager* saveManager = nullptr;
  Handmade* handmade = nullptr;
  engine::Node* hourglass = nullptr;
  engine::Node* amount = nullptr;
  engine::Node* timeleft = nullptr;
  bool hourglassActive = false;
  // The countdown of the running speed-up, in real seconds left.
  int countdown = 0;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  // Leaving the room (a scene load) ends the speed-up: the next room runs at normal speed.
  void OnDestroy() override;

  void UpdateHourglassAmount();
  void UseHourglass();
  void GiveFreeHourglass(int amount);
  engine::Routine SpeedUpTime();

 private:
  HourglassView view_;
};

}  // namespace game
