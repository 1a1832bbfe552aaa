#include "engine/scene/Scene.h"

#include "engine/content/NodeTemplate.h"
#include "engine/scene/NameIndex.h"

namespace engine {

// root_ takes its name from name_, since the parameter has already been moved from; this relies on
// name_ being declared before root_.
Scene::Scene(std::string name, int buildIndex, Engine* engine)
    : name_(std::move(name)), buildIndex_(buildIndex), root_(name_) {
  root_.Attach(engine, this);
  root_.RefreshActive(true);
}

// Defined here because destroying templates_ needs the complete NodeTemplate, which the header
// only declares.
Scene::~Scene() = default;

Node* FindDeep(const Node& from, std::string_view name) {
  for (const auto& child : from.Children()) {
    if (child->Name() == name) return child.get();
    if (Node* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

Node* Scene::Find(std::string_view path, NameIndex* names) const {
  if (path.substr(0, 3) != "**/") return path.empty() ? nullptr : root_.Find(path);
  // A search: each name is a child of the object before it or, failing that, the first
  // object so named anywhere below it; "#N" is always the N-th child.
  const Node* at = &root_;
  std::string_view rest = path.substr(3);
  bool first = true;
  while (at && !rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    Node* next = first ? nullptr : at->Find(segment);
    if (!next && segment[0] != '#') {
      // The index covers the whole root, so it can answer the first name alone; later searches
      // start lower down.
      next = first && names ? names->First(segment) : FindDeep(*at, segment);
    }
    at = next;
    first = false;
  }
  return const_cast<Node*>(at);
}

const NodeTemplate* Scene::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

void Scene::AddTemplate(const std::string& name, std::unique_ptr<NodeTemplate> nodeTemplate) {
  templates_[name] = std::move(nodeTemplate);
}

}  // namespace engine
