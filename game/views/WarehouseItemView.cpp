/*
 * Looks up a warehouse item's three parts and checks that they carry an image, a label and a
 * button respectively; the first that fails throws and no view is returned.
 */
#include "game/views/WarehouseItemView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

WarehouseItemView WarehouseItemView::Bind(engine::Node& item) {
  WarehouseItemView view;
  view.root = &item;
  view.icon = &ViewParts::Need(item, "icon");
  ViewParts::NeedImage(*view.icon, "");
  view.amount = &ViewParts::Need(item, "amount");
  ViewParts::NeedLabel(*view.amount, "");
  view.del = &ViewParts::Need(item, "delete");
  ViewParts::NeedButton(*view.del, "");
  return view;
}

}  // namespace game
