#pragma once

#include "engine/scene/Behaviour.h"
#include "game/views/StatisticsView.h"

namespace engine {
class Node;
}

namespace game {

class SaveManager;

// The factory's record: the statistics window, opened from the settings, shows the saved
// records as they stand, refreshed every second while it is open. The rules count them; the
// time played is counted with the goals' watch (Goals).
class Statistics : public engine::Behaviour {
 public:
  engine::Node* statsBtn = nullptr;
  engine::Node* statsWindow = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  void ShowStatsWindow();
  // Sets every record's label from the state.
  void ShowRecords();

 private:
  engine::Routine RefreshWhileOpen();

  SaveManager* saveManager_ = nullptr;
  StatisticsView view_;
  engine::RoutineHandle refreshing_;
};

}  // namespace game
