#pragma once

namespace engine {
class Node;
}

namespace game {

// The window that presents a newly printed shoe, found by name: its icon, its tier label and
// the two hints that say the shoe takes orders.
struct BlueprintUnlockWindowView {
  engine::Node* root = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* tier = nullptr;
  engine::Node* orderHint1 = nullptr;
  engine::Node* orderHint2 = nullptr;

  // Throws engine::ContentError naming the part the window's content lacks.
  static BlueprintUnlockWindowView Bind(engine::Node& window);
};

}  // namespace game
