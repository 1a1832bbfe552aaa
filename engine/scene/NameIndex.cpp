#include "engine/scene/NameIndex.h"

#include "engine/scene/Node.h"

namespace engine {

Node* NameIndex::First(std::string_view name) {
  if (!built_) {
    for (const auto& child : top_.Children())
      Add(*child);
    built_ = true;
  }
  auto it = first_.find(name);
  return it == first_.end() ? nullptr : it->second;
}

void NameIndex::Add(const Node& node) {
  // The first so named in depth-first order keeps its place.
  first_.emplace(node.Name(), const_cast<Node*>(&node));
  for (const auto& child : node.Children())
    Add(*child);
}

}  // namespace engine
