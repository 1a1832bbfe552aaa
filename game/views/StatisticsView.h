#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace game {

// The parts of the statistics window, found by name once: one label per record of the
// factory (named as FactoryRecord names its lines), the dimmed backdrop and the close control.
struct StatisticsView {
  engine::Node* root = nullptr;
  std::vector<std::pair<std::string, engine::Node*>> records;

  // The label of a record by its name; nullptr for none.
  engine::Node* Record(const std::string& name) const;

  // Throws engine::ContentError naming the part the window's content lacks.
  static StatisticsView Bind(engine::Node& window, const std::vector<std::string>& names);
};

}  // namespace game
