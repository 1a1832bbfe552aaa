#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/NodeBlueprint.h"

namespace engine {

class Behaviour;
class Node;
class Scene;

// A scene's objects being made, a piece at a time: what is built stays out of the scene (no
// behaviour runs, nothing is drawn, touched or found) until the builder finishes it.
struct SceneConstruction {
  // A behaviour made and waiting for its references.
  struct Pending {
    Behaviour* behaviour;
    Node* node;
    const NodeBlueprint::BehaviourEntry* blueprint;
  };
  // An object still to make from its blueprint, under `parent` (a top object when null).
  struct Step {
    const NodeBlueprint* blueprint;
    Node* parent;
  };

  // Where each top object's entries begin in the lists below, in the order they were built.
  struct Segment {
    size_t top;
    size_t pending;
    size_t triggers;
    size_t lists;
    size_t looks;
  };

  Scene* scene = nullptr;
  std::string file;
  // The top objects are built last first, and each is put into the scene as soon as it is
  // whole, so it can be drawn (the loading overlay, on top, first) while the rest is made.
  bool showAsBuilt = false;
  size_t nextTop = 0;
  std::vector<Segment> segments;
  std::vector<Step> steps;
  std::vector<std::unique_ptr<Node>> tops;
  // In the order the objects come in the content, which is the order they are registered in.
  std::vector<Pending> pending;
  std::vector<Node*> triggers;
  std::vector<Node*> lists;
  std::vector<std::pair<Node*, const NodeBlueprint*>> looks;
  size_t built = 0;
};

}  // namespace engine
