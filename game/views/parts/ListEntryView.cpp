/*
 * Binds a list entry whose last part goes by a name the caller picks, so two kinds of list share
 * one view.
 */
#include "game/views/parts/ListEntryView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

ListEntryView ListEntryView::Bind(engine::Node& entry, const char* lastPart) {
  ViewParts::NeedButton(entry, "");
  ListEntryView view;
  view.root = &entry;
  view.selected = &ViewParts::Need(entry, "selected");
  view.icon = &ViewParts::Need(entry, "icon");
  ViewParts::NeedImage(*view.icon, "");
  view.price = &ViewParts::Need(entry, "price");
  ViewParts::NeedLabel(*view.price, "");
  // Only its presence is checked, since it need not be a label.
  view.last = &ViewParts::Need(entry, lastPart);
  return view;
}

}  // namespace game
