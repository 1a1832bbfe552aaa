#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/NodeBlueprint.h"
#include "engine/content/SceneConstruction.h"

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
  // `clips` is filled from the content's clip files the first time a scene names a clip.
  SceneBuilder(Engine& engine, ContentLibrary& content, const BehaviourRegistry& registry,
               ClipLibrary& clips);
  ~SceneBuilder();

  // Builds the scene's objects and templates and binds their behaviours; returns the
  // behaviours in file order.
  std::vector<Behaviour*> BuildScene(Scene& scene, const std::string& file);
  // The same, a piece at a time: Begin, then Continue until it says all is built (each call
  // builds until `outOfTime` says so, at least one object), then Finish puts the objects into
  // the scene and binds their behaviours.
  std::unique_ptr<SceneConstruction> Begin(Scene& scene, const std::string& file);
  bool Continue(SceneConstruction& construction, const std::function<bool()>& outOfTime);
  std::vector<Behaviour*> Finish(SceneConstruction& construction);
  // Builds one instance of a template under `parent` and binds its behaviours.
  std::vector<Behaviour*> Instantiate(const NodeTemplate& nodeTemplate, Node& parent, Scene& scene,
                                      Node*& created);

 private:
  struct SceneBlueprint;

  SceneBlueprint& BlueprintOf(const std::string& file);
  const NodeBlueprint& TopBlueprint(SceneBlueprint& scene, size_t index);
  const NodeBlueprint& IncludeBlueprint(SceneBlueprint& scene, const std::string& file, int depth);
  const NodeBlueprint& TemplateBlueprint(SceneBlueprint& scene, const std::string& name, int depth);
  NodeBlueprint Compile(const nlohmann::json& description, SceneBlueprint& scene,
                        const std::string& source, int depth);
  NodeBlueprint CompileExpanded(const nlohmann::json& description, SceneBlueprint& scene,
                                const std::string& source, int depth);
  nlohmann::json Expand(const nlohmann::json& description, const SceneBlueprint& scene,
                        const std::string& source, int depth);
  void CompileParts(NodeBlueprint& node, const nlohmann::json& description,
                    const std::string& where);
  const ClipLibrary& Clips();
  void CompileAnimator(NodeBlueprint& node, const nlohmann::json& json, const std::string& where);
  void CompileLooks(NodeBlueprint& node, const nlohmann::json& description,
                    const std::string& where);

  // Makes one object and lines up its children.
  void BuildOne(SceneConstruction& construction, const SceneConstruction::Step& step);
  // Puts the disabled looks on, registers what the engine keeps lists of, in content order.
  void Register(SceneConstruction& construction);
  // `names`, an index of the scene, answers the references' searches when many are bound at
  // once (a whole scene); a single instance searches the few it has.
  std::vector<Behaviour*> BindAll(SceneConstruction& construction, NameIndex* names);

  Engine& engine_;
  ContentLibrary& content_;
  const BehaviourRegistry& registry_;
  ClipLibrary& clips_;
  bool clipsRead_ = false;
  // Content never changes while the game runs: each scene file is read into blueprints once.
  std::map<std::string, std::unique_ptr<SceneBlueprint>> blueprints_;
};

}  // namespace engine
