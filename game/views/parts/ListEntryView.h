#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of one entry of a window's shoe list, found by name: a button holding, in this
// order, a selected marker, the shoe's icon, a price label, and a last part that is the lock
// marker (the robot window's shoes) or the amount label (a spot's stock).
struct ListEntryView {
  engine::Node* root = nullptr;
  engine::Node* selected = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* price = nullptr;
  // The lock marker or the amount label, by the list's kind.
  engine::Node* last = nullptr;

  // `lastPart` names the fourth part ("lock" or "amount"). Throws engine::ContentError naming
  // the part the entry's content lacks.
  static ListEntryView Bind(engine::Node& entry, const char* lastPart);
};

}  // namespace game
