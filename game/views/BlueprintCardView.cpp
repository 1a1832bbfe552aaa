/*
 * Resolves a card's parts once into plain node pointers, checking that the icon carries an image
 * and a button. The view owns none of them, so it must not outlive the card's nodes.
 */
#include "game/views/BlueprintCardView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

BlueprintCardView BlueprintCardView::Bind(engine::Node& card) {
  BlueprintCardView view;
  view.root = &card;
  view.icon = &ViewParts::Need(card, "icon");
  ViewParts::NeedImage(*view.icon, "");
  ViewParts::NeedButton(*view.icon, "");
  view.tier = &ViewParts::Need(card, "tier");
  ViewParts::NeedLabel(*view.tier, "");
  view.lock = &ViewParts::Need(card, "lock");
  view.selected = &ViewParts::Need(card, "selected");
  view.orderMarker = &ViewParts::Need(card, "order");
  return view;
}

}  // namespace game
