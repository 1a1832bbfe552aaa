/*
 * Looks up the window's parts once and returns pointers the view does not own. The icon must carry
 * an image and the tier a label, while the two hints need only exist.
 */
#include "game/views/BlueprintUnlockWindowView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

BlueprintUnlockWindowView BlueprintUnlockWindowView::Bind(engine::Node& window) {
  BlueprintUnlockWindowView view;
  view.root = &window;
  view.icon = &ViewParts::Need(window, "icon");
  ViewParts::NeedImage(*view.icon, "");
  view.tier = &ViewParts::Need(window, "tier");
  ViewParts::NeedLabel(*view.tier, "");
  view.orderHint1 = &ViewParts::Need(window, "orderHint1");
  view.orderHint2 = &ViewParts::Need(window, "orderHint2");
  return view;
}

}  // namespace game
