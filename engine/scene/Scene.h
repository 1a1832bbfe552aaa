#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Engine;
class NameIndex;
class NodeTemplate;

// A loaded scene: its top objects are the children of a hidden root. Templates are the
// scene's own subtrees that the game instantiates (list entries, shoe objects).
class Scene {
 public:
  Scene(std::string name, int buildIndex, Engine* engine);
  ~Scene();

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  Node& Root() { return root_; }
  const Node& Root() const { return root_; }

  // "A/B/#2" from the scene's top objects. "**/name/rest" searches: the first object so named
  // anywhere (depth first, sibling order), then each further name is a child of the one before
  // or, when it has none so named, the first so named below it ("**/robotWindow/level").
  // `names`, an index of this scene's root, answers the first search at once.
  Node* Find(std::string_view path, NameIndex* names = nullptr) const;

  const NodeTemplate* FindTemplate(const std::string& name) const;
  void AddTemplate(const std::string& name, std::unique_ptr<NodeTemplate> nodeTemplate);

 private:
  std::string name_;
  int buildIndex_;
  Node root_;
  std::map<std::string, std::unique_ptr<NodeTemplate>> templates_;
};

// The first object named `name` at or below `from` (not `from` itself), depth first.
Node* FindDeep(const Node& from, std::string_view name);

}  // namespace engine
