/*
 * Resolves a selling spot's parts in one pass, going from the spot down into its box, selling
 * display, income pop-up and price. Each lookup throws on a missing part, so the view comes back
 * complete or not at all.
 */
#include "game/views/SpotView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

SpotView SpotView::Bind(engine::Node& spot) {
  ViewParts::NeedButton(spot, "");
  ViewParts::NeedImage(spot, "");
  SpotView view;
  view.root = &spot;
  view.box = &ViewParts::Need(spot, "box");
  // The piles are looked up below the box, so moving them elsewhere in the content breaks the
  // binding.
  view.pile1 = &ViewParts::Need(*view.box, "pile1");
  view.pile2 = &ViewParts::Need(*view.box, "pile2");
  view.selling = &ViewParts::Need(spot, "selling");
  view.icon = &ViewParts::Need(*view.selling, "icon");
  ViewParts::NeedImage(*view.icon, "");
  view.amount = &ViewParts::Need(*view.selling, "amount");
  ViewParts::NeedLabel(*view.amount, "");
  view.ring = &ViewParts::Need(*view.selling, "ring");
  view.indicator = &ViewParts::Need(spot, "lvlUpIndicator");
  view.income = &ViewParts::Need(spot, "income");
  view.incomeLabel = &ViewParts::Need(*view.income, "label");
  ViewParts::NeedLabel(*view.incomeLabel, "");
  view.badge = &ViewParts::Need(spot, "badge");
  view.level = &ViewParts::Need(spot, "level");
  ViewParts::NeedLabel(*view.level, "");
  view.unlockPrice = &ViewParts::Need(spot, "unlockPrice");
  view.unlockPriceLabel = &ViewParts::Need(*view.unlockPrice, "price");
  ViewParts::NeedLabel(*view.unlockPriceLabel, "");
  return view;
}

}  // namespace game
