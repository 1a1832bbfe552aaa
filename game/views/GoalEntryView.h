#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of one goal's entry in the goals window, found by name once: what the goal asks, its
// progress bar and count, its reward, the claim button (its caption) and the badge a claimed
// goal wears.
struct GoalEntryView {
  engine::Node* root = nullptr;
  engine::Node* text = nullptr;
  engine::Node* bar = nullptr;
  engine::Node* progress = nullptr;
  engine::Node* reward = nullptr;
  engine::Node* claim = nullptr;
  engine::Node* claimText = nullptr;
  engine::Node* badge = nullptr;

  // Throws engine::ContentError naming the part the entry's content lacks.
  static GoalEntryView Bind(engine::Node& entry);
};

}  // namespace game
