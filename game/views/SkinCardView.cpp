/*
 * Turns a card node into named pointers in one pass; a missing part, button, image or label
 * throws, so callers never get a half-filled view.
 */
#include "game/views/SkinCardView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

SkinCardView SkinCardView::Bind(engine::Node& card) {
  ViewParts::NeedButton(card, "");
  SkinCardView view;
  view.root = &card;
  view.image = &ViewParts::Need(card, "image");
  ViewParts::NeedImage(*view.image, "");
  view.selected = &ViewParts::Need(card, "selected");
  view.bonus = &ViewParts::Need(card, "bonus");
  ViewParts::NeedLabel(*view.bonus, "");
  return view;
}

}  // namespace game
