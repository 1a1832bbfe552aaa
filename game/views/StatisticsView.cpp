/*
 * Pairs each requested record name with its label node, in the order given, and finds them again
 * by a linear search.
 */
#include "game/views/StatisticsView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

engine::Node* StatisticsView::Record(const std::string& name) const {
  for (const auto& [recordName, node] : records) {
    if (recordName == name) return node;
  }
  return nullptr;
}

StatisticsView StatisticsView::Bind(engine::Node& window, const std::vector<std::string>& names) {
  StatisticsView view;
  view.root = &window;
  for (const std::string& name : names) {
    // The label check runs first, so a name whose node lacks a label throws before it enters the
    // list.
    ViewParts::NeedLabel(window, name.c_str());
    view.records.emplace_back(name, &ViewParts::Need(window, name.c_str()));
  }
  ViewParts::NeedButton(window, "backdrop");
  ViewParts::NeedButton(window, "close");
  return view;
}

}  // namespace game
