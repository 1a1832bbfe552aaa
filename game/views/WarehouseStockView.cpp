/*
 * Resolves the stock's parts in one pass below a single root, throwing at the first that is
 * missing or lacks its button or label.
 */
#include "game/views/WarehouseStockView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

WarehouseStockView WarehouseStockView::Bind(engine::Node& handmadeWarehouseAndOrders) {
  engine::Node& root = handmadeWarehouseAndOrders;
  WarehouseStockView view;
  view.root = &root;
  // The piles need only exist, while the parts after them must also carry a button or a label.
  view.pile1 = &ViewParts::Need(root, "pile1");
  view.pile2 = &ViewParts::Need(root, "pile2");
  view.stock = &ViewParts::Need(root, "stock");
  ViewParts::NeedButton(*view.stock, "");
  view.ordersBtn = &ViewParts::Need(root, "ordersBtn");
  ViewParts::NeedButton(*view.ordersBtn, "");
  view.amountGain = &ViewParts::Need(root, "amountGain");
  ViewParts::NeedLabel(*view.amountGain, "");
  return view;
}

}  // namespace game
