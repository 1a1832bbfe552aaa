#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

// A subtree described in a scene's content that can be built again and again (list entries,
// shoe objects).
class NodeTemplate {
 public:
  NodeTemplate(std::string name, std::string source, nlohmann::json description)
      : name_(std::move(name)), source_(std::move(source)), description_(std::move(description)) {}

  const std::string& Name() const { return name_; }
  const std::string& Source() const { return source_; }
  const nlohmann::json& Description() const { return description_; }

  // The description with every include and template in it worked out for `scene`, made by the
  // first instance there and kept, so later instances build straight from it; null until then.
  const nlohmann::json* Prepared(const Scene& scene) const {
    return prepared_ && preparedFor_ == &scene ? prepared_.get() : nullptr;
  }
  const nlohmann::json& KeepPrepared(const Scene& scene, nlohmann::json prepared) const {
    prepared_ = std::make_unique<nlohmann::json>(std::move(prepared));
    preparedFor_ = &scene;
    return *prepared_;
  }

 private:
  std::string name_;
  std::string source_;
  nlohmann::json description_;
  // A cache of what the description always expands to.
  mutable std::unique_ptr<nlohmann::json> prepared_;
  mutable const Scene* preparedFor_ = nullptr;
};

}  // namespace engine
