#pragma once

#include <array>

namespace engine {
class Node;
}

namespace game {

// The parts of a room's door, found by name once. The door is a button that plays the clips
// "DoorSemiOpen" and "DoorOpen"; it holds its lock, the end sign of the last room and the three
// poster slots (the two posters for other apps, then the rate poster), in that order.
struct DoorView {
  enum Poster { kQuorvel, kBrannick, kRate };

  engine::Node* root = nullptr;
  engine::Node* lock = nullptr;
  engine::Node* endSign = nullptr;
  std::array<engine::Node*, 3> posters{};

  // Throws engine::ContentError naming the part the door's content lacks.
  static DoorView Bind(engine::Node& door);
};

}  // namespace game
