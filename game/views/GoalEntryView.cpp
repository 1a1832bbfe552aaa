/*
 * Collects the nodes of one goal's entry, checking the component each text, bar or button needs
 * before its pointer is kept. The badge need only exist.
 */
#include "game/views/GoalEntryView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

GoalEntryView GoalEntryView::Bind(engine::Node& entry) {
  GoalEntryView view;
  view.root = &entry;
  ViewParts::NeedLabel(entry, "text");
  view.text = &ViewParts::Need(entry, "text");
  ViewParts::NeedImage(entry, "bar");
  view.bar = &ViewParts::Need(entry, "bar");
  ViewParts::NeedLabel(entry, "progress");
  view.progress = &ViewParts::Need(entry, "progress");
  ViewParts::NeedLabel(entry, "reward");
  view.reward = &ViewParts::Need(entry, "reward");
  ViewParts::NeedButton(entry, "claim");
  view.claim = &ViewParts::Need(entry, "claim");
  // The search starts at the claim button, which keeps its caption apart from the entry's own
  // "text".
  ViewParts::NeedLabel(*view.claim, "text");
  view.claimText = &ViewParts::Need(*view.claim, "text");
  view.badge = &ViewParts::Need(entry, "badge");
  return view;
}

}  // namespace game
