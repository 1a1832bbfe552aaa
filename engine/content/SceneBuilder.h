#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Behaviour;
class BehaviourRegistry;
class ClipLibrary;
class ContentLibrary;
class Engine;
class NameIndex;
class Node;
class NodeTemplate;
class Scene;

// Builds scene objects from content. A scene file holds its top objects and its templates:
//
//   {"objects": [ {node}, ... ], "templates": {"shoePref": {node}, ...}}
//
// A node: "name", "active", "tag", "x", "y", "w", "h", "scale" (a number or [sx, sy]),
// "rotation", "anchor" (the screen's edge it keeps to on a tall screen: "top", "middle" or
// "bottom", ScreenLayout), "image", "label", "button", "animator", "trigger", "mover", "scroll",
// "behaviours" and "children". "template": "name" builds the scene's template of that name with
// the node's other keys laid over it; "include": "file.json" builds the object in that file.
// A "button" may give the look it has while it is not interactable:
//   "button": {"disabled": {"sprite": ..., "color": ..., "labels": {"price": "#ff8a5c"}}}
class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, ContentLibrary& content, const BehaviourRegistry& registry,
               const ClipLibrary& clips);

  // Builds the scene's objects and templates and binds their behaviours; returns the
  // behaviours in file order.
  std::vector<Behaviour*> BuildScene(Scene& scene, const std::string& file);
  // Builds one instance of a template under `parent` and binds its behaviours.
  std::vector<Behaviour*> Instantiate(const NodeTemplate& nodeTemplate, Node& parent, Scene& scene,
                                      Node*& created);

 private:
  struct Pending {
    Behaviour* behaviour;
    nlohmann::json fields;
    std::string type;
    std::string source;
  };

  nlohmann::json Expand(const nlohmann::json& description, const Scene& scene,
                        const std::string& source, int depth);
  // The description and all below it with their includes and templates worked out.
  nlohmann::json Prepare(const nlohmann::json& description, const Scene& scene,
                         const std::string& source);
  std::unique_ptr<Node> BuildNode(const nlohmann::json& description, const Scene& scene,
                                  const std::string& source, std::vector<Pending>& pending);
  std::unique_ptr<Node> BuildExpanded(const nlohmann::json& description, const Scene& scene,
                                      const std::string& source, std::vector<Pending>& pending);
  void BuildParts(Node& node, const nlohmann::json& description, const std::string& where);
  // A button's "disabled" look: {"sprite", "color", "labels": {"path": color}}.
  void BuildButtonLooks(Node& node, const nlohmann::json& description, const std::string& where);
  void BuildAnimator(Node& node, const nlohmann::json& json, const std::string& where);
  void BuildBehaviours(Node& node, const nlohmann::json& list, const std::string& source,
                       std::vector<Pending>& pending);
  // `names`, an index of the scene, answers the references' searches when many are bound at
  // once (a whole scene); a single instance searches the few it has.
  std::vector<Behaviour*> BindAll(std::vector<Pending>& pending, Scene& scene,
                                  NameIndex* names = nullptr);

  Engine& engine_;
  ContentLibrary& content_;
  const BehaviourRegistry& registry_;
  const ClipLibrary& clips_;
};

}  // namespace engine
