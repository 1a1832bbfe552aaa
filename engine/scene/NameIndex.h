#pragma once

#include <string_view>
#include <unordered_map>

namespace engine {

class Node;

// The first object of each name below a top object, depth first in sibling order: what
// FindDeep finds, looked up at once. It is made the first time it is asked and holds the tree
// as it stood then, so it is for a pass that only reads the tree (binding a scene's references).
class NameIndex {
 public:
  explicit NameIndex(const Node& top) : top_(top) {}

  // The first object named `name` below the top object (not the top itself), or null.
  Node* First(std::string_view name);

 private:
  void Add(const Node& node);

  const Node& top_;
  bool built_ = false;
  // The names are the objects' own, which stay put while the index is used.
  std::unordered_map<std::string_view, Node*> first_;
};

}  // namespace engine
