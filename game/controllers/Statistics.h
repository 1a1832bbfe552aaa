#pragma once

#include "engine/scene/Behaviour.h"
#include "game/views/StatisticsView.h"

namespace engine {
class Node;
}

namespace game {

class SaveManager;

// The factory's record: the statistics window opened from the heads-up bar shows the saved
// records as they stand, refreshed every second while it is open. It also keeps the time
// played: the real seconds the main scene runs in the foreground, handed to the state once a
// second and at every trip to the background (time away is never play).
class Statistics : public engine::Behaviour {
 public:
  engine::Node* statsBtn = nullptr;
  engine::Node* statsWindow = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void ShowStatsWindow();
  // Sets every record's label from the state.
  void ShowRecords();

 private:
  void StartCounting();
  engine::Routine CountPlay();
  engine::Routine RefreshWhileOpen();
  // Adds the real seconds since the last count to the time played.
  void AddPlayTime();

  SaveManager* saveManager_ = nullptr;
  StatisticsView view_;
  double countedTo_ = 0;
  bool counting_ = false;
  engine::RoutineHandle counter_;
  engine::RoutineHandle refreshing_;
};

}  // namespace game
