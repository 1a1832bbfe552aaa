/*
 * Binds the workbench by looking up each part from its root node, throwing at the first one
 * missing or without the component it needs.
 */
#include "game/views/WorkbenchView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

WorkbenchView WorkbenchView::Bind(engine::Node& handmade) {
  WorkbenchView view;
  view.root = &handmade;
  view.assistant = &ViewParts::Need(handmade, "assistant");
  ViewParts::NeedButton(*view.assistant, "");
  view.icon = &ViewParts::Need(handmade, "icon");
  ViewParts::NeedImage(*view.icon, "");
  // The slash steps into a child, so the level panel and the track are fixed in the content's
  // structure although the view stores no pointer to either.
  view.level = &ViewParts::Need(handmade, "levelPanel/level");
  ViewParts::NeedLabel(*view.level, "");
  view.expBar = &ViewParts::Need(handmade, "levelPanel/expBar");
  ViewParts::NeedImage(*view.expBar, "");
  view.levelEffect = &ViewParts::Need(handmade, "levelPanel/effect");
  view.expGain = &ViewParts::Need(handmade, "expGain");
  ViewParts::NeedLabel(*view.expGain, "");
  view.target = &ViewParts::Need(handmade, "track/target");
  view.marker = &ViewParts::Need(handmade, "track/marker");
  view.hitEffect = &ViewParts::Need(handmade, "track/hitEffect");
  return view;
}

}  // namespace game
