/*
 * Finds the bubble's text node, checks that it carries a label and returns pointers the view does
 * not own.
 */
#include "game/views/ChatCloudView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

ChatCloudView ChatCloudView::Bind(engine::Node& chatCloud) {
  ChatCloudView view;
  view.root = &chatCloud;
  view.text = &ViewParts::Need(chatCloud, "text");
  ViewParts::NeedLabel(*view.text, "");
  return view;
}

}  // namespace game
