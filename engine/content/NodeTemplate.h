#pragma once

#include <string>

namespace engine {

struct NodeBlueprint;

// A subtree described in a scene's content that can be built again and again (list entries,
// shoe objects).
class NodeTemplate {
 public:
  NodeTemplate(std::string name, std::string source)
      : name_(std::move(name)), source_(std::move(source)) {}

  const std::string& Name() const { return name_; }
  // The scene file that describes it.
  const std::string& Source() const { return source_; }

  // What its description always builds, read by the first instance and kept by the builder;
  // null until then.
  const NodeBlueprint* Blueprint() const { return blueprint_; }
  void KeepBlueprint(const NodeBlueprint& blueprint) const { blueprint_ = &blueprint; }

 private:
  std::string name_;
  std::string source_;
  mutable const NodeBlueprint* blueprint_ = nullptr;
};

}  // namespace engine
