#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A subtree described in a scene's content that can be built again and again (list entries,
// shoe objects).
class NodeTemplate {
 public:
  NodeTemplate(std::string name, std::string source, nlohmann::json description)
      : name_(std::move(name)), source_(std::move(source)), description_(std::move(description)) {}

  const std::string& Name() const { return name_; }
  const std::string& Source() const { return source_; }
  const nlohmann::json& Description() const { return description_; }

 private:
  std::string name_;
  std::string source_;
  nlohmann::json description_;
};

}  // namespace engine
