#pragma once

namespace engine {
class Node;
}

namespace game {

// The handmade stock beside the workbench, found by name once: the two box piles, the stock
// display (which opens the warehouse), the orders button (which opens the order list) and the
// label that pops up with the shoes a hit adds.
struct WarehouseStockView {
  engine::Node* root = nullptr;
  engine::Node* pile1 = nullptr;
  engine::Node* pile2 = nullptr;
  engine::Node* stock = nullptr;
  engine::Node* ordersBtn = nullptr;
  engine::Node* amountGain = nullptr;

  // Throws engine::ContentError naming the part the content lacks.
  static WarehouseStockView Bind(engine::Node& handmadeWarehouseAndOrders);
};

}  // namespace game
