#include "engine/scene/Scene.h"

#include "engine/content/NodeTemplate.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, Engine* engine)
    : name_(std::move(name)), buildIndex_(buildIndex), root_(name_) {
  root_.Attach(engine, this);
  root_.RefreshActive(true);
}

Scene::~Scene() = default;

Node* FindDeep(const Node& from, std::string_view name) {
  for (const auto& child : from.Children()) {
    if (child->Name() == name) return child.get();
    if (Node* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

Node* Scene::Find(std::string_view path) const {
  if (path.substr(0, 3) == "**/") {
    std::string_view rest = path.substr(3);
    size_t slash = rest.find('/');
    Node* first = FindDeep(root_, rest.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->Find(rest.substr(slash + 1));
  }
  if (path.empty()) return nullptr;
  return root_.Find(path);
}

const NodeTemplate* Scene::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

void Scene::AddTemplate(const std::string& name, std::unique_ptr<NodeTemplate> nodeTemplate) {
  templates_[name] = std::move(nodeTemplate);
}

}  // namespace engine
