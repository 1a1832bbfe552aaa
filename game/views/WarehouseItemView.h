#pragma once

namespace engine {
class Node;
}

namespace game {

// One item of the handmade warehouse window, found by name: the shoe's icon, its amount and the
// delete button that shows in trash mode.
struct WarehouseItemView {
  engine::Node* root = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* amount = nullptr;
  engine::Node* del = nullptr;

  // Throws engine::ContentError naming the part the item's content lacks.
  static WarehouseItemView Bind(engine::Node& item);
};

}  // namespace game
