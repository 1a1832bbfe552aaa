#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

// The shoe objects that ride the conveyors, reused instead of made and destroyed for every
// shoe: made 20 at a time, never destroyed, handed out longest-resting first.
class ObjectPooler : public engine::Behaviour {
 public:
  static constexpr int kGrowBy = 20;
  static ObjectPooler*& Instance;

  const engine::NodeTemplate* shoePref = nullptr;
  engine::Node* shoeParent = nullptr;
  std::deque<engine::Node*> availableObjects;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GrowPool();
  void AddToPool(engine::Node* instance);
  // An object off the queue, made active; grows the pool first when none is left.
  engine::Node* GetFromPool();
};

}  // namespace game
