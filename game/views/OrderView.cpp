/*
 * Gathers the nodes of one order into a view that owns none of them, so the view is valid only
 * while the order's nodes live. Nested parts are looked up by slash-separated paths from the
 * order's root.
 */
#include "game/views/OrderView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

OrderView OrderView::Bind(engine::Node& order) {
  OrderView view;
  view.root = &order;
  view.icon = &ViewParts::Need(order, "icon");
  ViewParts::NeedImage(*view.icon, "");
  view.need = &ViewParts::Need(order, "info/need");
  ViewParts::NeedLabel(*view.need, "");
  view.reward = &ViewParts::Need(order, "info/reward");
  ViewParts::NeedLabel(*view.reward, "");
  view.skinBadge = &ViewParts::Need(order, "info/skinBadge");
  view.send = &ViewParts::Need(order, "send");
  // The send node needs a button to be pressed and an image to be recoloured, so content with just
  // one of them does not bind.
  ViewParts::NeedButton(*view.send, "");
  ViewParts::NeedImage(*view.send, "");
  view.sendIcon = &ViewParts::Need(order, "send/icon");
  ViewParts::NeedImage(*view.sendIcon, "");
  view.sendText = &ViewParts::Need(order, "send/text");
  ViewParts::NeedLabel(*view.sendText, "");
  view.progress = &ViewParts::Need(order, "progress");
  ViewParts::NeedLabel(*view.progress, "");
  view.extraBadge = &ViewParts::Need(order, "extraBadge");
  ViewParts::NeedImage(*view.extraBadge, "");
  return view;
}

}  // namespace game
