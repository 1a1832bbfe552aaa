#pragma once

#include <string>
#include <vector>

#include "engine/platform/GameServices.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

// The in-game leaderboard view, for a services client that has no screens of its own (the
// local profile on the desktop and in the browser): one row per player, best first, the
// player's own row marked.
class LeaderboardWindow : public engine::Behaviour, public engine::LeaderboardScreen {
 public:
  // The window, with `leaderboardContent` (the list), `empty` (shown when nobody has a score),
  // `backdrop` and `close`.
  engine::Node* leaderboardView = nullptr;
  // A row, with `rank`, `player`, `score` and the marker `you`.
  const engine::NodeTemplate* leaderboardRow = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  void ShowLeaderboard(const std::vector<engine::LeaderboardEntry>& entries) override;

  // A name as its row shows it: whole when it fits, else its first characters and an ellipsis
  // (counted in characters, so a name in any script is cut between them).
  static std::string RowName(const std::string& name);

 private:
  engine::Node* content_ = nullptr;
  engine::Node* empty_ = nullptr;
};

}  // namespace game
