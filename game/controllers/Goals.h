#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/views/GoalEntryView.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class SaveManager;

// The goals: the time played counted, every goal marked reached the moment its
// count gets there, with a short banner under the heads-up bar, and the goals window from the
// bar's goals button (the savings for the door first, then what is ready to claim, then what is
// next, then what was claimed), where each reward is claimed once. The steps of savings for the
// door are reached, bannered and claimed the same way.
class Goals : public engine::Behaviour {
 public:
  // How long a banner shows, in real seconds.
  static constexpr float kBannerSeconds = 2.5f;
  // Up to this many goals reached at once get a banner each.
  static constexpr size_t kBannersInTurn = 3;
  // How often, in real seconds, the time played is counted, the goals looked at and the open
  // window's counts shown again: often enough that a goal is told the moment it is reached,
  // seldom enough that the game's clock can still leap from one deadline to the next.
  static constexpr float kWatchSeconds = 1;

  engine::Node* goalsBtn = nullptr;
  engine::Node* goalsWindow = nullptr;
  engine::Node* goalsContent = nullptr;
  engine::Node* goalBanner = nullptr;
  const engine::NodeTemplate* goalEntry = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void ShowGoalsWindow();
  void Claim(int goalId);
  // Claims the steps of savings for the door that are ready.
  void ClaimSavings();

 private:
  engine::Routine Watch();
  void StartPlayTime();
  void CountPlayTime();
  void MarkReached();
  engine::Routine Banners();
  void FillWindow();
  void ShowEntry(const GoalEntryView& view, int goalId);
  void ShowSavings();
  void ShowReady();

  SaveManager* saveManager_ = nullptr;
  engine::Node* bannerText_ = nullptr;
  engine::Node* ready_ = nullptr;
  engine::Node* summary_ = nullptr;
  std::vector<GoalEntryView> entries_;
  // The savings for the door, the window's first entry (hidden in the last room).
  GoalEntryView savings_;
  std::deque<std::string> banners_;
  bool showingBanners_ = false;
  // The engine's real time when the time played was last read from the state, and that time.
  double playedFrom_ = 0;
  double playedBefore_ = 0;
  double playedLast_ = 0;
};

}  // namespace game
