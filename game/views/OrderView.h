#pragma once

namespace engine {
class Node;
}

namespace game {

// One order of the order list, found by name: the shoe's icon; the info panel with the size,
// the reward and the skin badge; the send button with its caption (its background and icon
// take an extra order's colours); the progress label; the extra badge.
struct OrderView {
  engine::Node* root = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* need = nullptr;
  engine::Node* reward = nullptr;
  engine::Node* skinBadge = nullptr;
  engine::Node* send = nullptr;
  engine::Node* sendIcon = nullptr;
  engine::Node* sendText = nullptr;
  engine::Node* progress = nullptr;
  engine::Node* extraBadge = nullptr;

  // Throws engine::ContentError naming the part the order's content lacks.
  static OrderView Bind(engine::Node& order);
};

}  // namespace game
