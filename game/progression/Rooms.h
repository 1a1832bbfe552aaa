#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// The eight rooms of the factory: shows the current one. (The door and the move to the next
// room belong here too.)
class Rooms : public engine::Behaviour {
 public:
  static Rooms*& Instance;

  // The room views, by room id.
  std::vector<engine::Node*> rooms;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  // The view of the current room.
  engine::Node* CurrentRoom() const;
};

}  // namespace game
